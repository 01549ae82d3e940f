#include "page/PageExport.h"

#include "framework/Paper.h"
#include "framework/SaveFile.h"
#include "page/BoundsSurface.h"
#include "page/CPageDocument.h"
#include "page/EmfSurface.h"
#include "page/LittleEndian.h"
#include "page/PainterSurface.h"
#include "page/PngRowEncoder.h"
#include "page/PngWriter.h"
#include "page/WmfSurface.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <new>
#include <optional>

namespace {
using Error = PageExport::Error;
using Code = PageExport::Error::Code;

// Bitmap rows go to the file in pieces of about this size.
constexpr qsizetype kChunkBytes = 1024 * 1024;

// An inch is 254 tenths of a millimetre, so 96 dpi gives 960000 / 254 = 3779.5, rounded to 3780.
// Rounding to nearest rather than cutting off keeps the stored resolution as close as a whole
// number allows.
int DotsPerMeter(int dpi) {
    return int(std::lround(dpi * 10000.0 / 254.0));
}

// An empty paint stands for the document's own drawing. The returned function then holds a
// reference to document, so it must not be called after the document is gone. Passing an already
// resolved function through here again simply returns it, which lets the public methods call one
// another freely.
PageExport::PaintFunction OrDocumentPaint(CPageDocument& document, const PageExport::PaintFunction& paint) {
    if (paint)
        return paint;
    return [&document](Surface& s) { document.DrawPage(s); };
}

// Shows or hides the answers for one painting, putting the page's own flag back afterwards.
class AnswersFor {
public:
    // The flag is saved before it is touched. Without a value in show the page keeps its own
    // setting, and the destructor writes back what was there already.
    AnswersFor(CPageDocument& document, std::optional<bool> show)
        : page_(document.Page()), saved_(page_.ShowAnswers) {
        if (show)
            page_.ShowAnswers = *show ? 1 : 0;
    }
    // Runs on early returns as well, so a refused or failed export leaves the page's flag as it
    // was.
    ~AnswersFor() { page_.ShowAnswers = saved_; }
    // A copy would restore the flag a second time, at the end of its own life, so copying is ruled
    // out.
    AnswersFor(const AnswersFor&) = delete;
    AnswersFor& operator=(const AnswersFor&) = delete;

private:
    PageSettings& page_;
    int32_t saved_;
};

// Zero or less keeps the screen's resolution. Otherwise just the two resolutions are replaced, and
// the rest of the reference stays the screen's.
MetafileSurface::Reference ReferenceAt(int dpi) {
    MetafileSurface::Reference r = MetafileSurface::Reference::Screen();
    if (dpi > 0) {
        r.dpiX = dpi;
        r.dpiY = dpi;
    }
    return r;
}

Error TooLargeError(QSize size) {
    return Error::Of(Code::TooLarge,
                     QStringLiteral("The picture would be %1 by %2 dots, and pictures are made of at most "
                                    "64,000,000 dots (8000 by 8000) and at most %3 dots a side. Choose "
                                    "smaller fonts or a lower resolution.")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(PageExport::kMaxRasterSide));
}

// Why out could not be written, in the words of its device where it has them.
Error NotWrittenError(const QIODevice& out) {
    // QIODevice answers "Unknown error" when no reason was set, which tells the person nothing, so
    // that text is treated like an empty one.
    const QString why = out.errorString();
    return Error::Of(Code::NotWritten, why.isEmpty() || why == QLatin1String("Unknown error")
                                           ? QStringLiteral("the file could not be written in full")
                                           : why);
}

Error NoMemoryError() {
    return Error::Of(Code::NotMade, QStringLiteral("There is not enough memory to make the picture."));
}

// Paints a raster picture band by band, top to bottom or bottom to top, and hands out its rows.
class BandPainter {
public:
    // bandBytes: the most a band may hold.
    BandPainter(const PageExport::Picture& picture, bool bottomUp, qsizetype bandBytes)
        : picture_(picture), bottomUp_(bottomUp) {
        const int width = picture.size.width();
        const int height = picture.size.height();
        // A dot takes 4 bytes, so 16 MiB at 8000 dots wide gives 16777216 / 32000 = 524 rows. At
        // least one row is kept even if it exceeds bandBytes, and never more than the picture has.
        // Width and height must be 1 or more, for the division and for the clamp's limits;
        // WritePicture checks that first.
        bandRows_ = int(std::clamp<qsizetype>(bandBytes / (qsizetype(width) * 4), 1, height));
        band_ = QImage(width, bandRows_, QImage::Format_RGB32);
        band_.setDotsPerMeterX(DotsPerMeter(picture.dpi));
        band_.setDotsPerMeterY(DotsPerMeter(picture.dpi));
    }

    bool Valid() const { return !band_.isNull(); }
    int Rows() const { return bandRows_; }
    qsizetype Stride() const { return band_.bytesPerLine(); }

    // Row y of the picture (0 is the top), 32 bits a dot.
    const uchar* Row(int y) {
        // The painted_ flag is needed for the first call: bandTop_ starts at 0, so row 0 would
        // otherwise seem to be held before anything was painted. The returned pointer leads into
        // the shared band and its dots change as soon as another band is painted.
        if (y < bandTop_ || y >= bandTop_ + bandRows_ || !painted_)
            PaintBandHolding(y);
        return band_.constScanLine(y - bandTop_);
    }

private:
    void PaintBandHolding(int y) {
        const int height = picture_.size.height();
        // The band is placed so that y is the first row in the direction of travel, and kept
        // inside the picture. With 1000 rows and bands of 300, going down starts bands at 0, 300,
        // 600 and 700; going up starts them at 700, 400, 100 and 0. The last band overlaps the one
        // before it, which costs some repainting but keeps the band full.
        bandTop_ = bottomUp_ ? std::max(0, y - bandRows_ + 1) : std::min(y, height - bandRows_);
        // The image is reused, so the previous band's dots must go before the next painting.
        band_.fill(Qt::white);
        // A fresh painter for each band keeps pens, fonts or transforms left by one painting out
        // of the next.
        QPainter painter(&band_);
        // The picture paints in its own coordinates: its row bandTop_ lands on row 0 of the image.
        // The clip below is set after the shift and is therefore given in picture coordinates too.
        painter.translate(0, -bandTop_);
        painter.setClipRect(QRect(0, bandTop_, picture_.size.width(), bandRows_));
        picture_.paint(painter);
        painter.end();
        painted_ = true;
    }

    const PageExport::Picture& picture_;
    bool bottomUp_;
    int bandRows_ = 1;
    int bandTop_ = 0;
    bool painted_ = false;
    QImage band_;
};

// --- PNG: each band is compressed on another thread while the next one is painted here ---

Error WritePng(const PageExport::Picture& picture, QIODevice& out, qsizetype bandBytes) {
    const int height = picture.size.height();
    // Both bands are as large as a band of the other writers: the painted dots of a band can
    // depend on where it begins (large glyphs and pictures across its edge), so the bands begin on
    // the same rows as theirs. The second band is made only where there is a next band to paint
    // and another processor (that this process may run on) to compress meanwhile; otherwise each
    // band is compressed in turn.
    BandPainter even(picture, false, bandBytes);
    if (!even.Valid())
        return NoMemoryError();
    std::optional<BandPainter> odd;
    if (even.Rows() < height && QThread::idealThreadCount() > 1) {
        odd.emplace(picture, false, bandBytes);
        if (!odd->Valid())
            odd.reset(); // one band at a time still fits
    }
    PngRowEncoder encoder(picture.size.width());
    PngWriter png(out);
    if (!png.WriteHeader(picture.size, uint32_t(DotsPerMeter(picture.dpi))))
        return NotWrittenError(out);
    // Declared after what it reads, so that leaving early waits for it before they go.
    std::future<void> encoding;
    // Waits for the band being compressed and writes what it gave.
    auto written = [&] {
        if (!encoding.valid())
            return true;
        encoding.get();
        return png.WriteData(encoder.TakeBytes());
    };
    try {
        for (int top = 0, k = 0; top < height; ++k) {
            BandPainter& band = odd && k % 2 ? *odd : even;
            // With one band, the band before must be compressed before this one is painted over it.
            if (!odd && !written())
                return NotWrittenError(out);
            const uchar* first = band.Row(top);
            const qsizetype stride = band.Stride();
            const int rows = std::min(band.Rows(), height - top);
            // With two, the band before this one was being compressed while this one was painted.
            if (odd && !written())
                return NotWrittenError(out);
            // A deferred band is compressed here when it is waited for, as is every band where no
            // thread can be started.
            const std::launch how = odd ? std::launch::async | std::launch::deferred : std::launch::deferred;
            encoding =
                std::async(how, [&encoder, first, stride, rows] { encoder.AddRows(first, stride, rows); });
            top += rows;
        }
        if (!written())
            return NotWrittenError(out);
        encoder.Finish();
        if (!png.WriteData(encoder.TakeBytes()) || !png.WriteEnd())
            return NotWrittenError(out);
    } catch (const std::bad_alloc&) {
        return NoMemoryError();
    }
    return {};
}

// --- Windows bitmap: 24 bits a dot, rows from the bottom up as the format keeps them ---

using LittleEndian::Put16;
using LittleEndian::Put32;

Error WriteBmp(const PageExport::Picture& picture, QIODevice& out, qsizetype bandBytes) {
    const int width = picture.size.width();
    const int height = picture.size.height();
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = rowBytes * uint32_t(height);
    constexpr uint32_t kHeaders = 14 + 40;
    QByteArray head;
    head.append("BM");
    Put32(head, kHeaders + imageBytes);
    Put32(head, 0);
    Put32(head, kHeaders);
    Put32(head, 40);
    Put32(head, uint32_t(width));
    Put32(head, uint32_t(height)); // positive: bottom row first
    Put16(head, 1);
    Put16(head, 24);
    Put32(head, 0); // no compression
    Put32(head, imageBytes);
    Put32(head, uint32_t(DotsPerMeter(picture.dpi)));
    Put32(head, uint32_t(DotsPerMeter(picture.dpi)));
    Put32(head, 0);
    Put32(head, 0);
    if (out.write(head) != head.size())
        return NotWrittenError(out);

    BandPainter bands(picture, true, bandBytes);
    if (!bands.Valid())
        return NoMemoryError();
    QByteArray chunk;
    chunk.reserve(kChunkBytes + rowBytes);
    for (int y = height - 1; y >= 0; --y) {
        const auto* from = reinterpret_cast<const QRgb*>(bands.Row(y));
        const qsizetype at = chunk.size();
        chunk.resize(at + rowBytes);
        auto* to = reinterpret_cast<uint8_t*>(chunk.data() + at);
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            *to++ = uint8_t(qBlue(p));
            *to++ = uint8_t(qGreen(p));
            *to++ = uint8_t(qRed(p));
        }
        std::memset(to, 0, rowBytes - uint32_t(width) * 3);
        if (chunk.size() >= kChunkBytes || y == 0) {
            if (out.write(chunk) != chunk.size())
                return NotWrittenError(out);
            chunk.resize(0);
        }
    }
    return {};
}

// Whether the SVG generator escapes the title and description it writes into their elements (older
// Qt versions write them as they are); found once by asking it.
bool GeneratorEscapesTitles() {
    static const bool escapes = [] {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&probe);
        svg.setSize(QSize(1, 1));
        svg.setTitle(QStringLiteral("&"));
        QPainter painter;
        if (painter.begin(&svg))
            painter.end();
        return probe.data().contains("&amp;");
    }();
    return escapes;
}

// text as the generator must be given it to appear as it is in an element of the markup.
QString SvgElementText(const QString& text) {
    return GeneratorEscapesTitles() ? text : text.toHtmlEscaped();
}

// The generator writes a font's family into its attribute as it is: escape the families between
// their attribute's quote and the font size the generator always writes next.
QByteArray WithFontFamiliesEscaped(const QByteArray& svg) {
    static const QByteArray open = "font-family=\"";
    static const QByteArray close = "\" font-size=\"";
    QByteArray fixed;
    fixed.reserve(svg.size());
    qsizetype at = 0;
    for (;;) {
        const qsizetype start = svg.indexOf(open, at);
        const qsizetype end = start < 0 ? -1 : svg.indexOf(close, start + open.size());
        if (end < 0)
            break;
        fixed += QByteArrayView(svg).sliced(at, start + open.size() - at);
        const QString family = QString::fromUtf8(svg.sliced(start + open.size(), end - start - open.size()));
        fixed += family.toHtmlEscaped().toUtf8();
        at = end;
    }
    fixed += QByteArrayView(svg).sliced(at);
    return fixed;
}

Error WriteSvg(const PageExport::Picture& picture, QIODevice& out, const QString& title) {
    // Made whole in memory first (a page is a few hundred kilobytes at most) so that the font
    // families can be escaped.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&made);
    svg.setResolution(picture.dpi);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setTitle(SvgElementText(title));
    svg.setDescription(SvgElementText(QStringLiteral("A puzzle page")));
    QPainter painter;
    if (!painter.begin(&svg))
        return Error::Of(Code::NotMade, QStringLiteral("The SVG picture could not be made."));
    painter.fillRect(QRect(QPoint(0, 0), picture.size), Qt::white);
    picture.paint(painter);
    if (!painter.end())
        return Error::Of(Code::NotMade, QStringLiteral("The SVG picture could not be made."));
    const QByteArray bytes = WithFontFamiliesEscaped(made.data());
    if (out.write(bytes) != bytes.size())
        return NotWrittenError(out);
    return {};
}
} // namespace

// Expects the suffix without its dot: "PNG" gives Png, while ".png" gives nothing. Comparing with
// SuffixOf keeps both directions in step, but a new format must also be added to this list.
std::optional<PageExport::Format> PageExport::FormatOfSuffix(const QString& suffix) {
    const QString s = suffix.toLower();
    for (Format f : {Format::Wmf, Format::Emf, Format::Bmp, Format::Png, Format::Svg, Format::Pdf})
        if (s == SuffixOf(f))
            return f;
    return std::nullopt;
}

QString PageExport::SuffixOf(Format format) {
    switch (format) {
    case Format::Wmf:
        return QStringLiteral("wmf");
    case Format::Emf:
        return QStringLiteral("emf");
    case Format::Bmp:
        return QStringLiteral("bmp");
    case Format::Png:
        return QStringLiteral("png");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

// Measures by painting on a probe that only records bounds. Answers are drawn or not as the page's
// flag stands now, so a caller that overrides the flag must do so around this call.
PageSize PageExport::PictureExtent(CPageDocument& document, const PaintFunction& paint,
                                   const MetafileSurface::Reference& reference) {
    BoundsSurface probe(reference);
    OrDocumentPaint(document, paint)(probe);
    // Read after the probe's painting, so that anything the painting changes in it counts.
    PageSize extent = document.Drawer().PageExtent;
    if (probe.HasDrawn()) {
        // Widens to the right and downwards alone, as the origin stays at the top left. An extent
        // of 600 by 800 with drawing out to 640 and 790 becomes 640 by 800.
        extent.cx = std::max(extent.cx, probe.Bounds().right);
        extent.cy = std::max(extent.cy, probe.Bounds().bottom);
    }
    // An empty page still gets one dot, so later divisions and image sizes stay valid.
    extent.cx = std::max<int32_t>(1, extent.cx);
    extent.cy = std::max<int32_t>(1, extent.cy);
    return extent;
}

// Measures the page now and paints it later, each time paint is called. The picture refers to
// document but owns copies of the rest.
PageExport::Picture PageExport::PagePicture(CPageDocument& document, int dpi, std::optional<bool> showAnswers,
                                            const PaintFunction& paint) {
    const PaintFunction draw = OrDocumentPaint(document, paint);
    Picture picture;
    picture.dpi = dpi > 0 ? dpi : MetafileSurface::Reference::Screen().dpiY;
    {
        // The size is taken with the same answers setting the painting will use, as answers may
        // reach beyond the page. The block ends the override before the picture is returned.
        AnswersFor answers(document, showAnswers);
        const PageSize extent = PictureExtent(document, draw, ReferenceAt(picture.dpi));
        picture.size = QSize(extent.cx, extent.cy);
    }
    const int at = picture.dpi;
    picture.paint = [&document, draw, at, showAnswers](QPainter& painter) {
        // Fonts are measured on a device of the picture's resolution, whatever the painter's is.
        QImage reference(1, 1, QImage::Format_RGB32);
        reference.setDotsPerMeterX(DotsPerMeter(at));
        reference.setDotsPerMeterY(DotsPerMeter(at));
        // Set anew for each painting, because the raster writers call paint once per band, long
        // after this method has returned.
        AnswersFor answers(document, showAnswers);
        PainterSurface surface(painter, &reference, at);
        draw(surface);
    };
    return picture;
}

PageExport::Picture PageExport::Fitted(const Picture& picture, int side) {
    // A missing or empty size counts as 1 by 1, which avoids dividing by zero below.
    const QSize from = picture.size.isValid() && !picture.size.isEmpty() ? picture.size : QSize(1, 1);
    // The tighter side decides: 1600 by 1200 into 800 gives min(0.5, 0.67) = 0.5, so 800 by 600.
    // Smaller pictures are enlarged: 400 by 200 becomes 800 by 400.
    const double scale = std::min(double(side) / from.width(), double(side) / from.height());
    Picture fitted;
    fitted.dpi = picture.dpi;
    // A very long, thin picture could round to 0 on its short side, so each side keeps at least
    // one dot.
    fitted.size = QSize(std::max(1, int(std::lround(from.width() * scale))),
                        std::max(1, int(std::lround(from.height() * scale))));
    // Copied rather than referred to, since the caller may overwrite the source picture with the
    // result, as Export does.
    const auto inner = picture.paint;
    fitted.paint = [inner, scale](QPainter& painter) {
        // Lines thinner than a dot stay visible as grey rather than vanish.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Adds to the transform already on the painter, so the shift to a raster band still holds
        // and stays in dots of the fitted picture.
        painter.scale(scale, scale);
        inner(painter);
    };
    return fitted;
}

PageExport::SheetSet PageExport::DocumentSheets(CPageDocument& document, Key key,
                                                const PaintFunction& paint) {
    const PaintFunction draw = OrDocumentPaint(document, paint);
    auto sheetWith = [&document, draw](std::optional<bool> answers) {
        Sheet sheet;
        sheet.paint = [&document, draw, answers](QPainter& painter, QPaintDevice& device, QSize printable,
                                                 int dpi, int index) {
            AnswersFor shown(document, answers);
            // Placed as printing places it (see SheetLayout).
            const SheetLayout sheets = document.SheetsOn(device, printable, dpi);
            if (index < 0 || index >= sheets.SheetCount())
                return;
            document.PaintSheet(painter, device, dpi, sheets, index, [&draw](Canvas& canvas) {
                if (auto* surface = dynamic_cast<Surface*>(&canvas))
                    draw(*surface);
            });
        };
        sheet.count = [&document, answers](QPaintDevice& device, QSize printable, int dpi) {
            AnswersFor shown(document, answers);
            return document.SheetsOn(device, printable, dpi).SheetCount();
        };
        return sheet;
    };
    SheetSet set;
    // With a key the puzzle sheet is the one to solve, so its answers are hidden.
    set.puzzle.push_back(sheetWith(key == Key::None ? std::nullopt : std::optional<bool>(false)));
    set.key.push_back(sheetWith(true));
    return set;
}

// For documents A and B with Key::Add, AfterEach gives A, key A, B, key B, and AtEnd gives A, B,
// key A, key B. With Only the result is key A, key B, and with None it is A, B, whatever the
// order.
std::vector<PageExport::Sheet> PageExport::Arrange(const std::vector<SheetSet>& sets, Key key,
                                                   KeyOrder order) {
    std::vector<Sheet> sheets;
    auto append = [&sheets](const std::vector<Sheet>& more) {
        sheets.insert(sheets.end(), more.begin(), more.end());
    };
    for (const SheetSet& set : sets) {
        if (key != Key::Only)
            append(set.puzzle);
        if (key == Key::Only || (key == Key::Add && order == KeyOrder::AfterEach))
            append(set.key);
    }
    if (key == Key::Add && order == KeyOrder::AtEnd)
        for (const SheetSet& set : sets)
            append(set.key);
    return sheets;
}

PageExport::Error PageExport::WritePicture(Format format, const Picture& picture, QIODevice& out,
                                           const QString& title, qsizetype bandBytes) {
    // SVG leaves before the size checks, as the dot limits concern raster pictures alone.
    if (format == Format::Svg)
        return WriteSvg(picture, out, title);
    if (!IsRaster(format))
        return Error::Of(Code::Refused,
                         QStringLiteral("This format is not a picture of dots or an SVG picture."));
    const QSize size = picture.size;
    // BandPainter divides by the width and clamps to the height, so neither may be below 1 from
    // here on.
    if (size.width() < 1 || size.height() < 1)
        return Error::Of(Code::NotMade, QStringLiteral("The picture has no size."));
    // Both limits apply: 32000 by 2000 is exactly 64,000,000 dots and passes, while 32000 by 2001
    // is refused.
    if (!RasterFits(size))
        return TooLargeError(size);
    const qsizetype band = bandBytes > 0 ? bandBytes : kBandBytes;
    return format == Format::Png ? WritePng(picture, out, band) : WriteBmp(picture, out, band);
}

PageExport::Error PageExport::WriteSheets(const std::vector<Sheet>& sheets, const QPageLayout& paper, int dpi,
                                          const QString& title, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setResolution(dpi > 0 ? dpi : kPdfDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Puzzle"));
    if (!writer.setPageLayout(paper.isValid() ? paper : Paper::OfLocale()))
        return Error::Of(Code::NotMade, QStringLiteral("The paper cannot hold a page."));
    QPainter painter;
    if (!painter.begin(&writer))
        return Error::Of(Code::NotMade, QStringLiteral("The PDF document could not be made."));
    const int at = writer.resolution();
    const QSize printable(writer.width(), writer.height());
    bool first = true;
    for (const Sheet& sheet : sheets) {
        const int count = sheet.count ? sheet.count(writer, printable, at) : 1;
        for (int index = 0; index < count; ++index) {
            if (!first && !writer.newPage()) {
                painter.end();
                return NotWrittenError(out);
            }
            first = false;
            sheet.paint(painter, writer, printable, at, index);
        }
    }
    if (!painter.end())
        return NotWrittenError(out);
    return {};
}

PageExport::Error PageExport::RecordMetafile(Format format, CPageDocument& document,
                                             const PaintFunction& paint, QByteArray& bytes,
                                             const MetafileSurface::Reference& reference) {
    const PaintFunction draw = OrDocumentPaint(document, paint);
    if (format != Format::Wmf && format != Format::Emf)
        return Error::Of(Code::Refused, QStringLiteral("This format is not a metafile."));
    // The whole page's size first: the header that players size the picture from is the page's,
    // and a Windows metafile's mapping is recorded before any drawing.
    const PageSize extent = PictureExtent(document, draw, reference);
    if (format == Format::Emf) {
        EmfSurface surface(reference);
        surface.SetAnisotropicMapping(100, 100);
        surface.SetPictureBounds(PageRect{0, 0, extent.cx, extent.cy});
        draw(surface);
        bytes = surface.Finish();
        return {};
    }
    WmfSurface surface(reference);
    surface.SetPageMapping(extent);
    surface.SetPlaceableHeader(PageRect{0, 0, extent.cx, extent.cy}, reference.dpiY);
    draw(surface);
    bytes = surface.Finish();
    if (surface.Overflowed()) {
        bytes.clear();
        return Error::Of(Code::TooLarge,
                         QStringLiteral("The page is too large for a Windows metafile. Choose "
                                        "smaller fonts or a smaller grid, or export an "
                                        "enhanced metafile."));
    }
    return {};
}

// Runs write on a SaveFile and commits only if neither the callback nor the file reports an error.
// The NotWritten texts are bare reasons, since the caller names the file.
PageExport::Error PageExport::WriteFile(const QString& path, const std::function<Error(QIODevice&)>& write) {
    if (QFileInfo(path).isDir())
        return Error::Of(Code::NotWritten, QStringLiteral("it is a folder"));
    // Every write, the flush to the disk and the close are checked before the file is replaced.
    SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error::Of(Code::NotWritten, file.ErrorString());
    Error error = write(file);
    // Catches a device error that the callback did not notice. The callback's own error, when
    // there is one, is kept because it says more.
    if (!error && !file.ErrorString().isEmpty())
        error = NotWrittenError(file);
    if (error) {
        file.Cancel();
        return error;
    }
    if (!file.Commit())
        return Error::Of(Code::NotWritten, file.ErrorString());
    return {};
}

// PDF goes by way of sheets, metafiles by way of a recording, and the rest by way of a picture.
// The requests a format cannot meet are refused before anything is written to out.
PageExport::Error PageExport::Export(CPageDocument& document, Format format, const Options& options,
                                     QIODevice& out, const PaintFunction& paint) {
    const PaintFunction draw = OrDocumentPaint(document, paint);
    if (format == Format::Pdf) {
        const std::vector<Sheet> sheets =
            Arrange({DocumentSheets(document, options.key, draw)}, options.key, options.keyOrder);
        return WriteSheets(sheets, options.paper, options.dpi > 0 ? options.dpi : kPdfDpi,
                           options.title.isEmpty() ? DocumentTitle(document) : options.title, out);
    }
    if (options.key == Key::Add)
        return Error::Of(Code::Refused, QStringLiteral("Only a PDF document holds the answer key as a second "
                                                       "sheet; a picture can be the answer key alone."));
    // Key::Only forces the answers on; otherwise the page is exported as it shows.
    const std::optional<bool> answers = options.key == Key::Only ? std::optional<bool>(true) : std::nullopt;
    if (IsMetafile(format)) {
        if (options.fitSize > 0)
            return Error::Of(Code::Refused, QStringLiteral("A metafile keeps the page at its own size."));
        QByteArray bytes;
        // Must cover the whole recording, including the measuring pass for a WMF.
        AnswersFor shown(document, answers);
        if (Error e = RecordMetafile(format, document, draw, bytes, ReferenceAt(options.dpi)))
            return e;
        if (out.write(bytes) != bytes.size())
            return NotWrittenError(out);
        return {};
    }
    Picture picture = PagePicture(document, options.dpi, answers, draw);
    if (options.fitSize > 0) {
        // Checked before fitting, so the message names the size that was asked for. A fit within
        // the limit gives at most 8000 by 8000 dots, so a page too large at its own size can still
        // be written as a thumbnail. SVG has no such limit.
        if (options.fitSize > kMaxFitSide && IsRaster(format))
            return TooLargeError(QSize(options.fitSize, options.fitSize));
        picture = Fitted(picture, options.fitSize);
    }
    return WritePicture(format, picture, out, DocumentTitle(document));
}

PageExport::Error PageExport::ExportToFile(CPageDocument& document, Format format, const Options& options,
                                           const QString& path, const PaintFunction& paint) {
    // Capturing by reference is enough, as WriteFile calls the function before it returns.
    return WriteFile(path, [&](QIODevice& out) { return Export(document, format, options, out, paint); });
}

// The pointers must not be null. Every document is painted by its own drawing, and all of them
// must last until this call returns, as the sheets are painted inside WriteSheets.
PageExport::Error PageExport::ExportBooklet(const std::vector<CPageDocument*>& documents,
                                            const Options& options, QIODevice& out) {
    std::vector<SheetSet> sets;
    for (CPageDocument* document : documents)
        sets.push_back(DocumentSheets(*document, options.key));
    QString title = options.title;
    // Without a title of its own the booklet takes the first document's; an empty list leaves it
    // empty.
    if (title.isEmpty() && !documents.empty())
        title = DocumentTitle(*documents.front());
    return WriteSheets(Arrange(sets, options.key, options.keyOrder), options.paper,
                       options.dpi > 0 ? options.dpi : kPdfDpi, title, out);
}

QString PageExport::DocumentTitle(const CPageDocument& document) {
    // Trimming makes a title of blanks count as none, so the document's name is used instead.
    const QString title = QString::fromLatin1(document.Page().Title).trimmed();
    return title.isEmpty() ? document.Title() : title;
}
