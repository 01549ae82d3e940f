// The editor's fuzz targets: the word search and crossword streams, the compound container, the
// page drawer on a read document, the ipuz and .puz crosswords it opens, the tips file and the
// editor's settings file.
#include "FuzzTarget.h"

#include "app/TipDialog.h"
#include "crossword/CXWordDoc.h"
#include "exchange/ExchangeFiles.h"
#include "framework/CompoundFile.h"
#include "framework/IniFile.h"
#include "framework/RecentFileList.h"
#include "page/PageExport.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Read, write, read the written stream and write it again: the two written streams must agree,
// or saving a file would change it a little more every time.
template <class Document> void StreamRoundTrip(const QByteArray& input) {
    Document doc;
    if (!doc.ReadContents(input))
        return;
    const QByteArray written = doc.WriteContents();
    Document again;
    if (!again.ReadContents(written))
        FuzzViolated("a document as written does not read back");
    if (again.WriteContents() != written)
        FuzzViolated("a document reads back different from what was written");
}

std::unique_ptr<CPageDocument> ReadDocument(const QByteArray& input) {
    std::unique_ptr<CPageDocument> doc;
    if (input.startsWith("XWRD"))
        doc = std::make_unique<CXWordDoc>();
    else
        doc = std::make_unique<CPuzzleDoc>();
    if (!doc->ReadContents(input))
        return nullptr;
    return doc;
}

QImage Device(int width, int height, int dpi) {
    QImage image(width, height, QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi * 10000.0 / 254.0));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    return image;
}

// The page laid out on a probe of the resolution, then painted on an image of its size, at most
// kMaxSide pixels a side (the rest is clipped), measured on the probe as the exports measure.
void PaintOnImage(CPageDocument& doc, int dpi) {
    constexpr int kMaxSide = 1024;
    QImage probe = Device(1, 1, dpi);
    PageSize extent;
    {
        QPainter painter(&probe);
        PainterSurface surface(painter, &probe, dpi);
        doc.LayoutPage(surface);
        extent = doc.Drawer().PageExtent;
    }
    QImage image =
        Device(std::clamp<int32_t>(extent.cx, 1, kMaxSide), std::clamp<int32_t>(extent.cy, 1, kMaxSide), dpi);
    QPainter painter(&image);
    PainterSurface surface(painter, &probe, dpi);
    doc.DrawPage(surface);
}

void PzlStream(const QByteArray& input) {
    StreamRoundTrip<CPuzzleDoc>(input);
}

void XwdStream(const QByteArray& input) {
    StreamRoundTrip<CXWordDoc>(input);
}

void Compound(const QByteArray& input) {
    const CompoundFile::ReadResult read = CompoundFile::ReadContentsFromBytes(input);
    if (!read.compound && (read.status != CompoundFile::ReadStatus::Ok || read.contents != input))
        FuzzViolated("a plain file is not taken whole as the stream");
    if (read.status != CompoundFile::ReadStatus::Ok)
        return;
    // Saving under the name the file was read from keeps its other streams; either way the
    // stream must come back as it was given.
    for (const QByteArray& keep : {QByteArray(), input}) {
        const CompoundFile::ReadResult back =
            CompoundFile::ReadContentsFromBytes(CompoundFile::BuildFile(read.contents, keep));
        if (back.status != CompoundFile::ReadStatus::Ok || !back.compound || back.contents != read.contents)
            FuzzViolated("a saved compound file does not give its stream back");
    }
}

void PageDrawer(const QByteArray& input) {
    const std::unique_ptr<CPageDocument> doc = ReadDocument(input);
    if (!doc)
        return;
    PaintOnImage(*doc, 96);
    PaintOnImage(*doc, 600); // a printer's resolution, which realises every font larger
    // The metafile exports, measured on a fixed screen.
    for (const PageExport::Format format : {PageExport::Format::Wmf, PageExport::Format::Emf}) {
        QByteArray bytes;
        PageExport::RecordMetafile(format, *doc, {}, bytes, MetafileSurface::Reference{});
    }
    const CPageDrawer& drawer = doc->Drawer();
    for (const QPoint p : {QPoint(0, 0), QPoint(drawer.GridRect.left, drawer.GridRect.top),
                           QPoint(drawer.GridRect.right - 1, drawer.GridRect.bottom - 1),
                           QPoint(drawer.PageExtent.cx - 1, drawer.PageExtent.cy - 1)})
        drawer.HitTest(p);
}

// An exchange file opened as File > Open opens it: a crossword document as File New leaves it, the
// file read into it; then it is painted, saved and read back as a crossword file, and written out
// in its own format again.
void Exchange(ExchangeFiles::Format format, const QByteArray& input) {
    CXWordDoc doc;
    doc.OnNewDocument(false);
    QStringList notes;
    if (ExchangeFiles::Import(format, input, doc, notes))
        return;
    PaintOnImage(doc, 96);
    StreamRoundTrip<CXWordDoc>(doc.WriteContents());
    QByteArray out;
    ExchangeFiles::Export(doc, format, out);
}

void Ipuz(const QByteArray& input) {
    Exchange(ExchangeFiles::Format::Ipuz, input);
}

void Puz(const QByteArray& input) {
    Exchange(ExchangeFiles::Format::Puz, input);
}

void Tips(const QByteArray& input) {
    const QString tips = FuzzWorkPath(QStringLiteral("tips.txt"));
    FuzzWriteFile(tips, input);
    const QString iniPath = FuzzWorkPath(QStringLiteral("tips-fuzz.INI"));
    QFile::remove(iniPath);
    IniFile profile(iniPath);
    // The start-up check reads one tip and keeps the position; the command goes on from there.
    { TipDialog startUp(profile, tips); }
    TipDialog command(profile, tips);
    for (int i = 0; i < 3; ++i)
        command.NextTip();
}

void PuzzleIni(const QByteArray& input) {
    const QString path = FuzzWorkPath(QStringLiteral("puzzle.INI"));
    FuzzWriteFile(path, input);
    const QString tips = FuzzWorkPath(QStringLiteral("ini-tips.txt"));
    if (!QFileInfo::exists(tips))
        FuzzWriteFile(tips, "; tips\nThe first tip.\nThe second tip.\n\tnot a tip\nThe third tip.\n");
    IniFile profile(path);
    // What the editor reads at start-up: the wizard setting, the recent files, the tip state.
    profile.GetInt(QStringLiteral("wizard"), QStringLiteral("enable"), 1);
    RecentFileList recent(profile);
    recent.Load();
    for (int i = 0; i < recent.Files().size(); ++i)
        recent.MenuText(i, QDir::currentPath());
    { TipDialog tip(profile, tips); }
    // And what it writes: a file opened, one taken off the list, the wizard switched.
    recent.Add(FuzzWorkPath(QStringLiteral("opened.pzl")));
    if (recent.Files().isEmpty() || recent.Files().first() != FuzzWorkPath(QStringLiteral("opened.pzl")))
        FuzzViolated("a file opened is not first in the recent list");
    recent.Remove(0);
    if (profile.WriteInt(QStringLiteral("wizard"), QStringLiteral("enable"), 0) &&
        profile.GetInt(QStringLiteral("wizard"), QStringLiteral("enable"), 1) != 0)
        FuzzViolated("a setting written does not read back");
}

} // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = [] {
        std::vector<FuzzTarget> all = {
            {"pzl_stream", PzlStream},
            {"xwd_stream", XwdStream},
            {"compound", Compound},
            {"page_drawer", PageDrawer},
            {"ipuz", Ipuz},
            {"puz", Puz},
            {"tips", Tips},
            {"puzzle_ini", PuzzleIni},
        };
        const std::vector<FuzzTarget>& protocol = ProtocolFuzzTargets();
        all.insert(all.end(), protocol.begin(), protocol.end());
        return all;
    }();
    return targets;
}
