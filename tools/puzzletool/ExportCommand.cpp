// puzzletool export: a puzzle in another program's file format. A built generator puzzle (.qg3)
// becomes an editor crossword (.xwd): its grid's used area with the words as answer boxes where the
// builder placed them, the descriptions as clues and the words as answers, numbered by the editor.
// An editor crossword (or that crossword of a .qg3) becomes an ipuz or Across Lite .puz file, a word
// search an ipuz file, through the editor's exchange files. Any of them becomes a web page.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "DocumentFiles.h"
#include "GeneratorInfo.h"
#include "GeneratorWeb.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"
#include "ToolHost.h"
#include "ToolPrompter.h"

#include "core/GeneratorState.h"
#include "crossword/CXWordDoc.h"
#include "exchange/ExchangeFiles.h"
#include "web/WebPage.h"

namespace {

void NoteUnplaced(const GeneratorState& s, const QString& path) {
    if (s.UnplacedCount > 0)
        Console::Error(QStringLiteral("export: %1: %2 word(s) that did not fit are left out")
                           .arg(path, QString::number(s.UnplacedCount)));
}

// The editor crossword of a built generator puzzle.
std::unique_ptr<CXWordDoc> CrosswordOf(const GeneratorState& s, const QString& path) {
    ToolPrompter prompter;
    auto made = std::make_unique<CXWordDoc>();
    CXWordDoc& doc = *made;
    doc.OnNewDocument(false);

    CPageDocument::SheetValues v = doc.GetSheetValues();
    v.width = s.LastColumn - s.FirstColumn + 1;
    v.height = s.LastRow - s.FirstRow + 1;
    // The title as the page layout page takes it; the generator's font for it, at the size it
    // prints it in.
    v.page.Title =
        Options::ToLatin1(QStringLiteral("title"), s.PuzzleTitle).left(PageSettings::kTitleTypedLimit);
    v.page.titlefont.SetFaceName(s.TitleFontName.toLatin1());
    v.page.titlefont.height = -24;
    doc.ApplySheetValues(v);

    CXWordGrid& grid = doc.Grid();
    auto add = [&](const WordPlacement& p, bool across) {
        const QString& word = s.Words[p.WordIndex];
        grid.AppendItem(p.StartColumn - s.FirstColumn, p.StartRow - s.FirstRow, int(word.size()), across);
        ClueItem& item = grid.Items[size_t(grid.NoClues - 1)];
        // The generator's texts may hold what the editor's 8-bit texts cannot: their plain forms, or
        // a refusal that names the character.
        item.Clue = Options::ToLatin1(QStringLiteral("clue"), s.Descriptions[p.WordIndex]);
        item.Answer = Options::ToLatin1(QStringLiteral("answer"), word);
    };
    for (int i = 1; i <= s.AcrossCount; ++i)
        add(s.AcrossPlacements[i], true);
    for (int i = 1; i <= s.DownCount; ++i)
        add(s.DownPlacements[i], false);
    grid.Recompute();
    doc.NotifyChanged(true);
    for (const QString& m : prompter.Take())
        Console::Error(QStringLiteral("export: %1: %2").arg(path, m));
    NoteUnplaced(s, path);
    return made;
}

// The web page of any of the three kinds of file.
QByteArray WebPageBytes(DocumentFiles::Kind from, const QString& path, bool answers) {
    if (from == DocumentFiles::Kind::Generator) {
        GeneratorState state;
        ToolHost host;
        GeneratorInfo::Open(QStringLiteral("export"), path, state, host);
        NoteUnplaced(state, path);
        return WebPage::Html(GeneratorWeb::Puzzle(state), answers);
    }
    return WebPage::Html(*DocumentFiles::OpenPageDocument(QStringLiteral("export"), path), answers);
}

// doc in an exchange format, or the refusal naming the file.
QByteArray ExchangeBytes(const CPageDocument& doc, ExchangeFiles::Format format, const QString& path) {
    QByteArray bytes;
    if (const ExchangeError e = ExchangeFiles::Export(doc, format, bytes))
        throw BadInput(QStringLiteral("%1: %2").arg(path, e.text));
    return bytes;
}

// The suffixes, each with its dot, of the exchange formats that hold puzzles of kind.
QStringList ExchangeSuffixes(CPageDocument::Kind kind) {
    QStringList suffixes;
    for (const ExchangeFiles::Format format : ExchangeFiles::kFormats) {
        if (ExchangeFiles::Holds(format, kind))
            suffixes << QLatin1Char('.') + ExchangeFiles::SuffixOf(format);
    }
    return suffixes;
}

} // namespace

namespace Commands {

int Export(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.AddOption(QStringLiteral("no-answers"), false);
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

    const std::optional<ExchangeFiles::Format> exchange = ExchangeFiles::FormatOfSuffix(to);
    if (from == DocumentFiles::Kind::Unknown)
        throw BadInput(QStringLiteral("%1: not a .pzl, .xwd or .qg3 file").arg(path));
    const bool noAnswers = args.IsSet(QStringLiteral("no-answers"));
    if (to == QLatin1String("html") || to == QLatin1String("htm")) {
        OutputFile::Write(out, WebPageBytes(from, path, !noAnswers));
        return ExitOk;
    }
    if (noAnswers)
        throw UsageError(QStringLiteral("--no-answers is for a web page (.html)"));
    if (from == DocumentFiles::Kind::Generator && (to == QLatin1String("xwd") || exchange)) {
        GeneratorState state;
        ToolHost host;
        GeneratorInfo::Open(QStringLiteral("export"), path, state, host);
        const std::unique_ptr<CXWordDoc> doc = CrosswordOf(state, path);
        if (exchange)
            OutputFile::Write(out, ExchangeBytes(*doc, *exchange, path));
        else
            OutputFile::WriteDocument(out, doc->WriteContents());
        return ExitOk;
    }
    if (from != DocumentFiles::Kind::Generator && exchange) {
        const std::unique_ptr<CPageDocument> doc =
            DocumentFiles::OpenPageDocument(QStringLiteral("export"), path);
        OutputFile::Write(out, ExchangeBytes(*doc, *exchange, path));
        return ExitOk;
    }
    const QStringList crossword = ExchangeSuffixes(CPageDocument::Kind::Crossword);
    const QString orWord = QStringLiteral("or");
    throw UsageError(
        QStringLiteral("%1 to %2: a .qg3 is exported as %3, a .xwd as %4, a .pzl as %5; any of them as .html")
            .arg(path, out, ExchangeFiles::Listed(QStringList{QStringLiteral(".xwd")} + crossword, orWord),
                 ExchangeFiles::Listed(crossword, orWord),
                 ExchangeFiles::Listed(ExchangeSuffixes(CPageDocument::Kind::WordSearch), orWord)));
}

} // namespace Commands
