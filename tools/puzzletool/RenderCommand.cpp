// puzzletool render: pages as pictures and paper, through the editor's export module, so that a
// file made here is the file the editor's File > Export makes of the same page. Word searches and
// crosswords are painted by their page drawer; a generator puzzle (.qg3) by quillgrove's print
// layout, on one page or two (--layout, else the user's generator settings). Several files go into
// one PDF, with their answer keys, for booklets.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "DocumentFiles.h"
#include "GeneratorInfo.h"
#include "GeneratorPages.h"
#include "Help.h"
#include "Options.h"
#include "ThumbnailBudget.h"
#include "ToolError.h"
#include "ToolHost.h"

#include "core/GeneratorState.h"
#include "core/SettingsFile.h"
#include "framework/Paper.h"
#include "page/CPageDocument.h"
#include "page/PageExport.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>

namespace {

using Format = PageExport::Format;

// One file to render: an editor page, or a built generator puzzle.
struct Source {
    QString path;
    // Open fills either page or generator, and the code below tells the two kinds of source apart
    // by testing page for null. host is made together with generator.
    std::unique_ptr<CPageDocument> page;
    std::unique_ptr<GeneratorState> generator;
    // Held by pointer, like the others, so that its address stays the same while the Source is
    // moved into a growing vector.
    std::unique_ptr<ToolHost> host;
};

// Loads path according to its kind. The two flags act on word searches and crosswords only; a
// generator puzzle is opened the same way whatever they say.
Source Open(const QString& path, bool noAnswers, bool noClues) {
    Source source;
    source.path = path;
    switch (DocumentFiles::KindOf(path)) {
    case DocumentFiles::Kind::WordSearch:
    case DocumentFiles::Kind::Crossword:
        source.page = DocumentFiles::OpenPageDocument(QStringLiteral("render"), path);
        // Only the picture changes; the file is not written back.
        if (noAnswers)
            source.page->Page().ShowAnswers = 0;
        if (noClues)
            source.page->Page().ShowClues = 0;
        break;
    case DocumentFiles::Kind::Generator:
        source.host = std::make_unique<ToolHost>();
        source.generator = std::make_unique<GeneratorState>();
        GeneratorInfo::Open(QStringLiteral("render"), path, *source.generator, *source.host);
        break;
    case DocumentFiles::Kind::Unknown:
        throw BadInput(QStringLiteral("%1: not a .pzl, .xwd or .qg3 file").arg(path));
    }
    return source;
}

QString FormatName(Format f) {
    return QLatin1Char('.') + PageExport::SuffixOf(f);
}

// The output's format: --format, else the output's extension.
Format OutputFormat(const ArgParser& args, const QString& out) {
    // An explicit --format wins over the extension, so "-o page.tmp --format png" writes a PNG
    // into page.tmp. Which of the two was used also picks the error message below.
    const bool given = args.IsSet(QStringLiteral("format"));
    const QString name = given ? args.Value(QStringLiteral("format")) : Options::Extension(out);
    const std::optional<Format> format = PageExport::FormatOfSuffix(name);
    if (!format) {
        if (given)
            throw UsageError(
                QStringLiteral("--format %1: the format is png, pdf, svg, bmp, wmf or emf").arg(name));
        throw UsageError(
            QStringLiteral("%1: the output is a .png, .pdf, .svg, .bmp, .wmf or .emf file (or give --format)")
                .arg(out));
    }
    return *format;
}

// The generator's page layout for .qg3 files: --layout, else the one the user's generator
// settings hold, else one page.
int16_t GeneratorLayout(const ArgParser& args) {
    if (args.IsSet(QStringLiteral("layout"))) {
        const QString name = args.Value(QStringLiteral("layout")).trimmed().toLower();
        if (name == QLatin1String("one"))
            return 1;
        if (name == QLatin1String("two"))
            return 2;
        throw UsageError(QStringLiteral("--layout %1: the layout is one or two")
                             .arg(args.Value(QStringLiteral("layout"))));
    }
    // A scratch state receives the settings, so no opened puzzle is touched; RenderFiles copies
    // the resulting layout into each generator puzzle.
    GeneratorState settings;
    SettingsFile(settings).ReadSettings();
    // Just the value 2 selects two pages; 0, 3 or whatever else the settings hold falls back to
    // one.
    return settings.PageLayout == 2 ? 2 : 1;
}

// Throws on both paths, so the ExitOk at the end of RenderFiles is reached only when no error was
// set.
void Fail(const QString& out, const PageExport::Error& error) {
    if (error.code == PageExport::Error::Code::NotWritten)
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(out, error.text));
    throw BadInput(QStringLiteral("%1: %2").arg(out, error.text));
}

// Opens the files and writes out, once the command line has been checked.
int RenderFiles(const QStringList& files, const QString& out, Format format,
                const PageExport::Options& options, int page, int16_t layout, const ArgParser& args) {
    // Relies on Render's checks: files holds at least one path, or sources.front() would have
    // nothing to refer to, and exactly one when the format isn't PDF, since the picture branches
    // handle the front source alone.
    const bool pdf = format == Format::Pdf;
    std::vector<Source> sources;
    for (const QString& path : files) {
        sources.push_back(
            Open(path, args.IsSet(QStringLiteral("no-answers")), args.IsSet(QStringLiteral("no-clues"))));
        // Replaces the layout the state holds after opening, so every generator puzzle in the run
        // is laid out alike.
        if (sources.back().generator)
            sources.back().generator->PageLayout = layout;
    }

    PageExport::Error error;
    if (pdf) {
        std::vector<PageExport::SheetSet> sets;
        for (Source& s : sources)
            sets.push_back(s.page ? PageExport::DocumentSheets(*s.page, options.key)
                                  : GeneratorPages::SheetSet(*s.generator));
        // The title falls back in steps: --title, the first source's own title, then its file name
        // without the last extension, so "week.12.pzl" gives "week.12". With several files the
        // later ones have no influence on it.
        QString title = options.title;
        if (title.isEmpty()) {
            const Source& first = sources.front();
            title = first.page ? PageExport::DocumentTitle(*first.page) : first.generator->PuzzleTitle;
            if (title.isEmpty())
                title = QFileInfo(first.path).completeBaseName();
        }
        const std::vector<PageExport::Sheet> sheets =
            PageExport::Arrange(sets, options.key, options.keyOrder);
        error = PageExport::WriteFile(out, [&](QIODevice& device) {
            return PageExport::WriteSheets(sheets, options.paper, options.dpi, title, device);
        });
    } else if (Source& s = sources.front(); s.page) {
        // page is 1 unless --page said otherwise, so an explicit --page 1 passes.
        if (page != 1)
            throw BadInput(QStringLiteral("%1: a word search or crossword has one page").arg(s.path));
        error = PageExport::ExportToFile(*s.page, format, options, out);
    } else {
        // Render can't refuse this by format alone, because a word search or crossword may go into
        // a metafile.
        if (PageExport::IsMetafile(format))
            throw BadInput(
                QStringLiteral("%1: a generator puzzle is rendered as PNG, BMP, SVG or PDF").arg(s.path));
        // Render has turned away Key::Add for pictures, so testing for Only is enough to choose
        // what is laid out.
        const PrintDocument pages =
            GeneratorPages::Layout(*s.generator, options.key == PageExport::Key::Only);
        // Pages count from 1. Render accepts 1 to 99 before the puzzle is loaded, so the real
        // upper bound can be checked only once the layout exists: --page 2 of a one-page puzzle
        // ends here.
        if (page > pages.PageCount())
            throw BadInput(QStringLiteral("%1: --page %2: the puzzle has %3 page(s)")
                               .arg(s.path, QString::number(page), QString::number(pages.PageCount())));
        // A dpi that isn't positive becomes 96. Fitting comes afterwards, so --size works on a
        // picture already made at this dpi.
        PageExport::Picture picture =
            GeneratorPages::Picture(pages, page, options.dpi > 0 ? options.dpi : 96);
        if (options.fitSize > 0)
            picture = PageExport::Fitted(picture, options.fitSize);
        error = PageExport::WriteFile(out, [&](QIODevice& device) {
            return PageExport::WritePicture(format, picture, device, s.generator->PuzzleTitle);
        });
    }
    if (error)
        Fail(out, error);
    return ExitOk;
}

} // namespace

namespace Commands {

// Checks the options and their combinations first and leaves loading the files to RenderFiles, so
// a conflict is refused before a puzzle is read. Some checks lean on earlier ones, so their order
// matters.
int Render(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("format"), true);
    args.AddOption(QStringLiteral("dpi"), true);
    args.AddOption(QStringLiteral("no-answers"), false);
    args.AddOption(QStringLiteral("no-clues"), false);
    args.AddOption(QStringLiteral("paper"), true);
    args.AddOption(QStringLiteral("key"), false);
    args.AddOption(QStringLiteral("key-only"), false);
    args.AddOption(QStringLiteral("keys-last"), false);
    args.AddOption(QStringLiteral("title"), true);
    args.AddOption(QStringLiteral("size"), true);
    args.AddOption(QStringLiteral("page"), true);
    args.AddOption(QStringLiteral("layout"), true);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Render());
        return ExitOk;
    }
    const QStringList files = args.Positionals();
    if (files.isEmpty())
        throw UsageError(QStringLiteral("give the file to render"));
    const QString out = Options::RequireOutput(args, QStringLiteral("render"));
    const Format format = OutputFormat(args, out);
    const bool pdf = format == Format::Pdf;

    PageExport::Options options;
    if (args.IsSet(QStringLiteral("dpi")))
        options.dpi = Options::ParseInt(QStringLiteral("--dpi"), args.Value(QStringLiteral("dpi")), 24, 1200);
    if (args.IsSet(QStringLiteral("key")) && args.IsSet(QStringLiteral("key-only")))
        throw UsageError(QStringLiteral("give --key or --key-only, not both"));
    if (args.IsSet(QStringLiteral("key")))
        options.key = PageExport::Key::Add;
    if (args.IsSet(QStringLiteral("key-only")))
        options.key = PageExport::Key::Only;
    // Must come after --key has been read into options.key; tested earlier, it would refuse a
    // valid "--key --keys-last". Together with --key-only it is refused as well.
    if (args.IsSet(QStringLiteral("keys-last"))) {
        if (options.key != PageExport::Key::Add)
            throw UsageError(QStringLiteral("--keys-last goes with --key"));
        options.keyOrder = PageExport::KeyOrder::AtEnd;
    }
    if (args.IsSet(QStringLiteral("paper"))) {
        const std::optional<QPageLayout> paper = Paper::Named(args.Value(QStringLiteral("paper")));
        if (!paper)
            throw UsageError(QStringLiteral("--paper %1: the paper is a4 or letter")
                                 .arg(args.Value(QStringLiteral("paper"))));
        options.paper = *paper;
    }
    if (args.IsSet(QStringLiteral("title")))
        options.title = args.Value(QStringLiteral("title"));
    int page = 1;
    if (args.IsSet(QStringLiteral("page")))
        page = Options::ParseInt(QStringLiteral("--page"), args.Value(QStringLiteral("page")), 1, 99);
    // ParseInt admits nothing below 1, so the checks further down can take a positive fitSize as
    // the sign that --size was given.
    if (args.IsSet(QStringLiteral("size")))
        options.fitSize = Options::ParseInt(QStringLiteral("--size"), args.Value(QStringLiteral("size")), 1,
                                            PageExport::kMaxFitSide);

    // What each format can hold.
    if (!pdf) {
        // RenderFiles depends on this: past this point a picture format has exactly one file.
        if (files.size() > 1)
            throw UsageError(
                QStringLiteral("several files go into one PDF; a %1 holds one page").arg(FormatName(format)));
        if (options.key == PageExport::Key::Add)
            throw UsageError(
                QStringLiteral("--key adds answer sheets to a PDF; a %1 holds one page (use --key-only)")
                    .arg(FormatName(format)));
    } else {
        if (options.fitSize > 0)
            throw UsageError(QStringLiteral("--size fits a picture; a PDF is on paper"));
        // Asks IsSet and not the value, because page is 1 by default too; an explicit --page 1 is
        // therefore refused for a PDF as well.
        if (args.IsSet(QStringLiteral("page")))
            throw UsageError(QStringLiteral("--page picks a page for a picture; a PDF holds every page"));
    }
    if (PageExport::IsMetafile(format) && options.fitSize > 0)
        throw UsageError(QStringLiteral("--size fits a picture; a metafile keeps the page's own size"));
    if (args.IsSet(QStringLiteral("paper")) && !pdf)
        throw UsageError(QStringLiteral("--paper is for a PDF"));
    if (QFileInfo(out).isDir())
        throw BadInput(QStringLiteral("%1: is a folder").arg(out));
    // One generator puzzle among the files is enough to allow --layout; editor pages beside it are
    // unaffected, as RenderFiles hands the value to generator puzzles only.
    const bool anyGenerator = std::any_of(files.begin(), files.end(), [](const QString& path) {
        return DocumentFiles::KindOf(path) == DocumentFiles::Kind::Generator;
    });
    if (args.IsSet(QStringLiteral("layout")) && !anyGenerator)
        throw UsageError(QStringLiteral("--layout chooses the pages of a generator puzzle (.qg3)"));
    // Without a generator puzzle the user's settings aren't read, and the 1 is a filler that no
    // source uses.
    const int16_t layout = anyGenerator ? GeneratorLayout(args) : 1;

    // A picture fitted to a size is what file managers ask for as a thumbnail.
    std::optional<ThumbnailBudget> budget;
    // Started before RenderFiles opens the files, so that reading them counts against the budget
    // too. The variable sits outside the try block because the catch below tests it.
    if (options.fitSize > 0)
        budget.emplace(out);
    try {
        return RenderFiles(files, out, format, options, page, layout, args);
    } catch (const std::bad_alloc&) {
        // Running out of memory is a refusal only under a budget. Without one the exception goes
        // on to the caller unchanged.
        if (!budget)
            throw;
        throw BadInput(QStringLiteral("%1: %2").arg(out, ThumbnailBudget::OutOfMemoryText()));
    }
}

} // namespace Commands
