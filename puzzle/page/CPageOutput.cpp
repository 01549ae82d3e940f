#include "page/CPageOutput.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/ReplaceQuestion.h"
#include "page/CPageDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <array>

namespace {
constexpr int kExports = 7;

std::array<QString, kExports>& Names() {
    static std::array<QString, kExports> names;
    return names;
}

struct ExportKind {
    int command;
    const char* title;
    const char* filter;
    const char* suffix;
};

// In the order of CPageOutput::Export.
constexpr ExportKind kKinds[kExports] = {
    {Cmd::ExportMetafile, "Export Windows Metafile", "Windows Metafiles (*.wmf)", "wmf"},
    {Cmd::ExportEnhMetafile, "Export Windows Enhanced Metafile", "Windows Enhanced Metafiles (*.emf)", "emf"},
    {Cmd::ExportBitmap, "Export Windows Bitmap", "Windows Bitmaps (*.bmp)", "bmp"},
    {Cmd::ExportPdf, "Export PDF", "PDF Documents (*.pdf)", "pdf"},
    {Cmd::ExportAnswerKey, "Export PDF with Answer Key", "PDF Documents (*.pdf)", "pdf"},
    {Cmd::ExportSvg, "Export SVG Picture", "SVG Pictures (*.svg)", "svg"},
    {Cmd::ExportPng, "Export PNG Picture", "PNG Pictures (*.png)", "png"},
};

const ExportKind& KindOf(CPageOutput::Export kind) {
    return kKinds[int(kind)];
}
} // namespace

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
    for (int i = 0; i < kExports; ++i) {
        const Export kind = Export(i);
        commands.push_back({kKinds[i].command, [&view, kind] { CPageOutput(view).ExportAs(kind); }, {}});
    }
    return commands;
}

CPageOutput::CPageOutput(CView& view) : view_(view) {}

CPrintJob::PaintFunction CPageOutput::ViewPaint() const {
    CView* view = &view_;
    return [view](Canvas& c) { view->OnDraw(c); };
}

void CPageOutput::RestoreScreenLayout() {
    view_.LayoutOnScreen();
}

void CPageOutput::Print() {
    CPrintJob job(*view_.GetDocument(), ViewPaint(), &view_);
    job.Print(true);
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
    const ExportKind& k = KindOf(kind);
    return ExportRequest(k.title, k.filter, QString::fromLatin1(k.suffix), Names()[size_t(kind)]);
}

FileRequest CPageOutput::ExportRequest(const char* title, const char* filter, const QString& suffix,
                                       const QString& lastName) {
    FileRequest r;
    r.title = QString::fromLatin1(title);
    r.filters = QStringList{QString::fromLatin1(filter), QStringLiteral("All Files (*.*)")};
    r.defaultSuffix = suffix;
    r.initialPath = lastName;
    return r;
}

QString CPageOutput::LastName(Export kind) {
    return Names()[size_t(kind)];
}

void CPageOutput::ForgetNames() {
    Names() = {};
}

QString CPageOutput::WithSuffix(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    QString full = info.absoluteFilePath();
    if (info.suffix().isEmpty() && !full.endsWith(QLatin1Char('.')))
        full += QLatin1Char('.') + suffix;
    return full;
}

PageExport::Format CPageOutput::FormatOf(Export kind) {
    return *PageExport::FormatOfSuffix(QString::fromLatin1(KindOf(kind).suffix));
}

PageExport::Options CPageOutput::OptionsOf(Export kind) {
    PageExport::Options options;
    if (kind == Export::Pdf || kind == Export::AnswerKey)
        options.paper = CPrintJob::Printer().pageLayout();
    if (kind == Export::AnswerKey)
        options.key = PageExport::Key::Add;
    return options;
}

void CPageOutput::ExportAs(Export kind) {
    const QString chosen = prompter().SaveFileName(Request(kind));
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, QString::fromLatin1(KindOf(kind).suffix));
    Names()[size_t(kind)] = path;
    const ReplaceQuestion replace(path);
    if (!replace.Agreed())
        return;
    const PageExport::Error error =
        PageExport::ExportToFile(static_cast<CPageDocument&>(*view_.GetDocument()), FormatOf(kind),
                                 OptionsOf(kind), path, [paint = ViewPaint()](Surface& s) { paint(s); });
    RestoreScreenLayout();
    if (!error)
        return;
    const QString text = error.code == PageExport::Error::Code::NotWritten
                             ? QStringLiteral("The picture could not be written to %1: %2.")
                                   .arg(QDir::toNativeSeparators(path), error.text)
                             : error.text;
    prompter().Message(text, MsgButtons::Ok, MsgIcon::Exclamation);
}
