/*
 * Turns the print, preview and export commands of a page view into jobs. Commands builds the
 * handlers; each one makes a short-lived CPageOutput, which wraps the view's OnDraw as a paint
 * function and passes it to a print job or to the export module. Painting for another surface can
 * leave the drawer's rectangles in that surface's units, so each output ends by laying the page
 * out for the screen again.
 */
#include "page/CPageOutput.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageDocument.h"

#include <QPrinter>

namespace {
// A static inside a function is made on first use, so a provider can be added at any time, even
// while other globals are still being initialised.
std::vector<CPageOutput::Provider>& Providers() {
    static std::vector<CPageOutput::Provider> providers;
    return providers;
}
} // namespace

// The single table behind the exports: Commands and LastName take the id from it, Request the
// dialog texts, and FormatOf picks the format by suffix. Pdf and AnswerKey share a suffix and
// therefore a format; OptionsOf tells them apart.
ExportCommand CPageOutput::CommandOf(Export kind) {
    auto command = [](int id, const char* title, const char* filter, const char* suffix, const char* thing) {
        return ExportCommand{id, QString::fromLatin1(title), QString::fromLatin1(filter),
                             QString::fromLatin1(suffix), QString::fromLatin1(thing)};
    };
    switch (kind) {
    case Export::Metafile:
        return command(Cmd::ExportMetafile, "Export Windows Metafile", "Windows Metafiles (*.wmf)", "wmf",
                       "Windows metafile");
    case Export::EnhMetafile:
        return command(Cmd::ExportEnhMetafile, "Export Windows Enhanced Metafile",
                       "Windows Enhanced Metafiles (*.emf)", "emf", "Windows enhanced metafile");
    case Export::Bitmap:
        return command(Cmd::ExportBitmap, "Export Windows Bitmap", "Windows Bitmaps (*.bmp)", "bmp",
                       "Windows bitmap");
    case Export::Pdf:
        return command(Cmd::ExportPdf, "Export PDF", "PDF Documents (*.pdf)", "pdf", "PDF document");
    case Export::AnswerKey:
        return command(Cmd::ExportAnswerKey, "Export PDF with Answer Key", "PDF Documents (*.pdf)", "pdf",
                       "PDF document");
    case Export::Svg:
        return command(Cmd::ExportSvg, "Export SVG Picture", "SVG Pictures (*.svg)", "svg", "SVG picture");
    case Export::Png:
        return command(Cmd::ExportPng, "Export PNG Picture", "PNG Pictures (*.png)", "png", "PNG picture");
    }
    // The switch has no default, so a compiler can warn when a new Export lacks a case. Getting
    // here is undefined behaviour.
    Q_UNREACHABLE();
}

// The built-in handlers hold the view by reference, so they must not be called after it is
// destroyed.
std::vector<CPageOutput::Command> CPageOutput::Commands(CView& view) {
    auto run = [&view](void (CPageOutput::*action)()) {
        return [&view, action] {
            CPageOutput output(view);
            (output.*action)();
        };
    };
    std::vector<Command> commands{
        {Cmd::FilePrint, run(&CPageOutput::Print), {}},
        {Cmd::FilePrintDirect, run(&CPageOutput::PrintDirect), {}},
        {Cmd::FilePrintPreview, run(&CPageOutput::PrintPreview), {}},
    };
    for (const Export kind : kExports)
        commands.push_back({CommandOf(kind).id, [&view, kind] { CPageOutput(view).ExportAs(kind); }, {}});
    // Provider commands follow the built-in ones, in the order the providers were added. Ids are
    // not compared, so duplicates stay in the list.
    for (const Provider& provider : Providers()) {
        for (auto& c : provider(view))
            commands.push_back(std::move(c));
    }
    return commands;
}

void CPageOutput::AddProvider(Provider provider) {
    Providers().push_back(std::move(provider));
}

CPageOutput::CPageOutput(CView& view) : view_(view) {}

CPrintJob::PaintFunction CPageOutput::ViewPaint() const {
    // Captures the view and not this, so the paint function may outlive the CPageOutput, though
    // not the view.
    CView* view = &view_;
    return [view](Canvas& c) { view->OnDraw(c); };
}

void CPageOutput::RestoreScreenLayout() {
    view_.LayoutOnScreen();
}

void CPageOutput::Print() {
    CPrintJob job(*view_.GetDocument(), ViewPaint(), &view_);
    job.Print(true);
    // Runs whatever became of the job, since its result is not looked at.
    RestoreScreenLayout();
}

void CPageOutput::PrintDirect() {
    CPrintJob job(*view_.GetDocument(), ViewPaint(), &view_);
    job.Print(false);
    RestoreScreenLayout();
}

void CPageOutput::PrintPreview() {
    CPrintJob job(*view_.GetDocument(), ViewPaint(), &view_);
    job.Preview();
    RestoreScreenLayout();
}

FileRequest CPageOutput::Request(Export kind) {
    return CommandOf(kind).Request();
}

QString CPageOutput::LastName(Export kind) {
    return ExportCommand::LastName(CommandOf(kind).id);
}

void CPageOutput::ForgetNames() {
    ExportCommand::ForgetNames();
}

PageExport::Format CPageOutput::FormatOf(Export kind) {
    // The dereference counts on every suffix in CommandOf's table being known to FormatOfSuffix; a
    // new export needs its suffix there too.
    return *PageExport::FormatOfSuffix(CommandOf(kind).suffix);
}

PageExport::Options CPageOutput::OptionsOf(Export kind) {
    PageExport::Options options;
    // The other formats keep the default options; paper is set just for the two PDFs.
    if (kind == Export::Pdf || kind == Export::AnswerKey)
        options.paper = CPrintJob::Printer().pageLayout();
    if (kind == Export::AnswerKey)
        options.key = PageExport::Key::Add;
    return options;
}

void CPageOutput::ExportAs(Export kind) {
    // The callback holds this, and Commands calls ExportAs on a temporary, so Run has to call it
    // before returning.
    CommandOf(kind).Run([this, kind](const QString& path) {
        // The cast is unchecked: the view's document must be a CPageDocument.
        const PageExport::Error error =
            PageExport::ExportToFile(static_cast<CPageDocument&>(*view_.GetDocument()), FormatOf(kind),
                                     OptionsOf(kind), path, [paint = ViewPaint()](Surface& s) { paint(s); });
        // Comes before the error is examined, so a failed export restores the layout as well.
        RestoreScreenLayout();
        if (!error)
            return ExportCommand::Outcome{};
        // NotWritten keeps its meaning; every other error code becomes Refused, with the text
        // passed on.
        return ExportCommand::Outcome{error.code == PageExport::Error::Code::NotWritten
                                          ? ExportCommand::Outcome::Code::NotWritten
                                          : ExportCommand::Outcome::Code::Refused,
                                      error.text};
    });
}
