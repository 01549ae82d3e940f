#include "page/CPageOutput.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageDocument.h"
#include "page/EmfSurface.h"
#include "page/PainterSurface.h"
#include "page/WmfSurface.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {
struct RememberedNames {
    QString metafile;
    QString enhMetafile;
    QString bitmap;
};

RememberedNames& Names() {
    static RememberedNames names;
    return names;
}
} // namespace

std::vector<CPageOutput::Command> CPageOutput::Commands(CView& view, bool wordSearch) {
    auto run = [&view, wordSearch](void (CPageOutput::*action)()) {
        return [&view, wordSearch, action] {
            CPageOutput output(view, wordSearch);
            (output.*action)();
        };
    };
    return {
        {Cmd::FilePrint, run(&CPageOutput::Print), {}},
        {Cmd::FilePrintDirect, run(&CPageOutput::PrintDirect), {}},
        {Cmd::FilePrintPreview, run(&CPageOutput::PrintPreview), {}},
        {Cmd::ExportMetafile, run(&CPageOutput::ExportMetafile), {}},
        {Cmd::ExportEnhMetafile, run(&CPageOutput::ExportEnhMetafile), {}},
        {Cmd::ExportBitmap, run(&CPageOutput::ExportBitmap), {}},
    };
}

CPageOutput::CPageOutput(CView& view, bool wordSearch) : view_(view), wordSearch_(wordSearch) {}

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

namespace {
// An export's save request: its title, its own filter then every file, its extension and the name
// the last export of its kind used.
FileRequest ExportRequest(const QString& title, const QString& filter, const QString& suffix,
                          const QString& lastName) {
    FileRequest r;
    r.title = title;
    r.filters = QStringList{filter, QStringLiteral("All Files (*.*)")};
    r.defaultSuffix = suffix;
    r.initialPath = lastName;
    return r;
}
} // namespace

FileRequest CPageOutput::MetafileRequest() {
    return ExportRequest(QStringLiteral("Export Windows Metafile"), QStringLiteral("Windows Metafiles (*.wmf)"),
                         QStringLiteral("wmf"), Names().metafile);
}

FileRequest CPageOutput::EnhMetafileRequest() {
    return ExportRequest(QStringLiteral("Export Windows Enhanced Metafile"),
                         QStringLiteral("Windows Enhanced Metafiles (*.emf)"), QStringLiteral("emf"),
                         Names().enhMetafile);
}

FileRequest CPageOutput::BitmapRequest() {
    return ExportRequest(QStringLiteral("Export Windows Bitmap"), QStringLiteral("Windows Bitmaps (*.bmp)"),
                         QStringLiteral("bmp"), Names().bitmap);
}

QString CPageOutput::LastMetafileName() {
    return Names().metafile;
}
QString CPageOutput::LastEnhMetafileName() {
    return Names().enhMetafile;
}
QString CPageOutput::LastBitmapName() {
    return Names().bitmap;
}
void CPageOutput::ForgetNames() {
    Names() = RememberedNames{};
}

QString CPageOutput::WithSuffix(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    QString full = info.absoluteFilePath();
    if (info.suffix().isEmpty() && !full.endsWith(QLatin1Char('.')))
        full += QLatin1Char('.') + suffix;
    return full;
}

bool CPageOutput::WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    prompter().Message(
        QStringLiteral("The picture could not be written to %1.").arg(QDir::toNativeSeparators(path)),
        MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

QByteArray CPageOutput::RecordMetafile(const CPrintJob::PaintFunction& paint, int32_t extent,
                                       bool* tooLarge) {
    WmfSurface surface;
    surface.SetAnisotropicMapping(extent, extent);
    paint(surface);
    QByteArray bytes = surface.Finish();
    if (tooLarge)
        *tooLarge = surface.Overflowed();
    return bytes;
}

QByteArray CPageOutput::RecordEnhMetafile(const CPrintJob::PaintFunction& paint) {
    EmfSurface surface;
    surface.SetAnisotropicMapping(100, 100);
    paint(surface);
    return surface.Finish();
}

QImage CPageOutput::RenderBitmap(CPageDocument& document, const CPrintJob::PaintFunction& paint) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    const int dpm = int(std::lround(screen.dpiY * 10000.0 / 254.0));
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(dpm);
    probe.setDotsPerMeterY(dpm);
    PageSize extent;
    {
        QPainter painter(&probe);
        PainterSurface surface(painter, &probe, screen.dpiY);
        document.LayoutPage(surface);
        extent = document.Drawer().PageExtent;
    }
    // The largest picture worth writing: far beyond any page, well within what a bitmap can hold.
    constexpr int kMaxSide = 8000;
    QImage image(std::clamp<int>(extent.cx, 1, kMaxSide), std::clamp<int>(extent.cy, 1, kMaxSide),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, &probe, screen.dpiY);
    paint(surface);
    return image;
}

void CPageOutput::ExportMetafile() {
    const QString chosen = prompter().SaveFileName(MetafileRequest());
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, QStringLiteral("wmf"));
    Names().metafile = path;
    bool tooLarge = false;
    const QByteArray bytes = RecordMetafile(ViewPaint(), wordSearch_ ? 1 : 100, &tooLarge);
    RestoreScreenLayout();
    if (tooLarge) {
        prompter().Message(
            QStringLiteral("The page is too large for a Windows metafile. Choose smaller fonts "
                           "or a smaller grid, or export an enhanced metafile."),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    WriteFile(path, bytes);
}

void CPageOutput::ExportEnhMetafile() {
    const QString chosen = prompter().SaveFileName(EnhMetafileRequest());
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, QStringLiteral("emf"));
    Names().enhMetafile = path;
    const QByteArray bytes = RecordEnhMetafile(ViewPaint());
    RestoreScreenLayout();
    WriteFile(path, bytes);
}

void CPageOutput::ExportBitmap() {
    const QString chosen = prompter().SaveFileName(BitmapRequest());
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, QStringLiteral("bmp"));
    Names().bitmap = path;
    // The page views show page documents.
    const QImage image = RenderBitmap(static_cast<CPageDocument&>(*view_.GetDocument()), ViewPaint());
    RestoreScreenLayout();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        prompter().Message(QStringLiteral("The picture could not be made: %1.").arg(writer.errorString()),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    WriteFile(path, bytes);
}
