// puzzletool export: a puzzle in another program's file format. A built generator puzzle (.qg3)
// becomes an editor crossword (.xwd): its grid's used area with the words as answer boxes where the
// builder placed them, the descriptions as clues and the words as answers, numbered by the editor.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "DocumentFiles.h"
#include "GeneratorInfo.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"
#include "ToolHost.h"
#include "ToolPrompter.h"

#include "core/GeneratorState.h"
#include "crossword/CXWordDoc.h"

namespace {

// The editor crossword of a built generator puzzle.
QByteArray CrosswordOf(const GeneratorState& s, const QString& path) {
    ToolPrompter prompter;
    CXWordDoc doc;
    doc.OnNewDocument(false);

    CPageDocument::SheetValues v = doc.GetSheetValues();
    v.width = s.LastColumn - s.FirstColumn + 1;
    v.height = s.LastRow - s.FirstRow + 1;
    // The title as the page layout page takes it; the generator's font for it, at the size it
    // prints it in.
    v.page.Title = s.PuzzleTitle.toLatin1().left(PageSettings::kTitleTypedLimit);
    v.page.titlefont.SetFaceName(s.TitleFontName.toLatin1());
    v.page.titlefont.height = -24;
    doc.ApplySheetValues(v);

    CXWordGrid& grid = doc.Grid();
    auto add = [&](const WordPlacement& p, bool across) {
        const QString& word = s.Words[p.WordIndex];
        grid.AppendItem(p.StartColumn - s.FirstColumn, p.StartRow - s.FirstRow, int(word.size()), across);
        ClueItem& item = grid.Items[size_t(grid.NoClues - 1)];
        item.Clue = s.Descriptions[p.WordIndex].toLatin1();
        item.Answer = word.toLatin1();
    };
    for (int i = 1; i <= s.AcrossCount; ++i)
        add(s.AcrossPlacements[i], true);
    for (int i = 1; i <= s.DownCount; ++i)
        add(s.DownPlacements[i], false);
    grid.Recompute();
    doc.NotifyChanged(true);
    for (const QString& m : prompter.Take())
        Console::Error(QStringLiteral("export: %1: %2").arg(path, m));
    if (s.UnplacedCount > 0)
        Console::Error(QStringLiteral("export: %1: %2 word(s) that did not fit are left out")
                           .arg(path)
                           .arg(s.UnplacedCount));
    return doc.WriteContents();
}

} // namespace

namespace Commands {

int Export(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Export());
        return ExitOk;
    }
    if (args.Positionals().size() != 1)
        throw UsageError(QStringLiteral("give exactly one file to export"));
    const QString path = args.Positionals().first();
    const QString out = Options::RequireOutput(args, QStringLiteral("export"));
    const QString to = Options::Extension(out);
    const DocumentFiles::Kind from = DocumentFiles::KindOf(path);

    if (from == DocumentFiles::Kind::Generator && to == QLatin1String("xwd")) {
        GeneratorState state;
        ToolHost host;
        GeneratorInfo::Open(QStringLiteral("export"), path, state, host);
        OutputFile::WriteDocument(out, CrosswordOf(state, path));
        return ExitOk;
    }
    if (from == DocumentFiles::Kind::Unknown)
        throw BadInput(QStringLiteral("%1: not a .pzl, .xwd or .qg3 file").arg(path));
    throw UsageError(QStringLiteral("%1 to %2: a generator puzzle (.qg3) is exported as a crossword (.xwd)")
                         .arg(path, out));
}

} // namespace Commands
