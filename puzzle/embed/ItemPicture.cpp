/*
 * Turns a puzzle page into an extent and a picture in EMF, SVG or PNG. Each layout or painting
 * uses a drawer made for that one pass, so the document's own drawer is left alone. Extents come
 * from a layout on a one-pixel probe image that carries only a resolution. SVG and PNG then go
 * through a picture whose paint function runs later, when the export module writes it, while EMF
 * is recorded directly from the drawer. Only PNG heeds a requested resolution or size.
 */
#include "embed/ItemPicture.h"

#include "crossword/CXWordDoc.h"
#include "wordsearch/CPuzzleDrawer.h"
#include "crossword/CXWordDrawer.h"
#include "page/PageExport.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Lays out (and, when paint is set, paints) the page of doc on surface with a drawer of its own.
PageSize FreshDrawer(CPageDocument& doc, Surface& surface, bool paint) {
    // The document's class picks the drawer; the extent is read from that drawer after the pass,
    // whether it painted or only laid out.
    if (auto* puzzle = qobject_cast<CPuzzleDoc*>(&doc)) {
        CPuzzleDrawer drawer;
        paint ? drawer.Draw(surface, *puzzle) : drawer.Layout(surface, *puzzle);
        return drawer.PageExtent;
    }
    if (auto* xword = qobject_cast<CXWordDoc*>(&doc)) {
        CXWordDrawer drawer;
        paint ? drawer.Draw(surface, xword->Grid(), xword->Page())
              : drawer.Layout(surface, xword->Grid(), xword->Page());
        return drawer.PageExtent;
    }
    // A document of neither class yields a default PageSize and paints nothing.
    return {};
}

// One pixel is enough because the image is only measured against, not looked at. Qt stores
// resolution in dots per metre, and an inch is 254 tenths of a millimetre: 96 dpi gives 96 * 10000
// / 254 = 3779.5, rounded to 3780.
QImage ScreenImage(const MetafileSurface::Reference& screen) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(screen.dpiX * 10000.0 / 254.0)));
    image.setDotsPerMeterY(int(std::lround(screen.dpiY * 10000.0 / 254.0)));
    return image;
}

// The page as the export module's picture: exactly its extent, painted by a fresh drawer measuring
// on the screen.
PageExport::Picture ScreenPicture(CPageDocument& doc, PageSize extent,
                                  const MetafileSurface::Reference& screen) {
    PageExport::Picture picture;
    // An empty page still gets one dot each way, so the picture never has a zero size.
    picture.size = QSize(std::max(1, extent.cx), std::max(1, extent.cy));
    picture.dpi = screen.dpiY;
    // Runs only when the picture is written. It holds doc by reference, so the document must
    // outlive the picture and must not change in between, or the drawing would no longer match the
    // size measured above; screen is copied.
    picture.paint = [&doc, screen](QPainter& painter) {
        QImage probe = ScreenImage(screen);
        PainterSurface surface(painter, &probe, screen.dpiY);
        FreshDrawer(doc, surface, true);
    };
    return picture;
}

// The picture written in format, or the reason it could not be.
QByteArray Written(PageExport::Format format, const PageExport::Picture& picture, const QString& title,
                   QString& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const PageExport::Error failed = PageExport::WritePicture(format, picture, buffer, title)) {
        error = failed.text;
        return {};
    }
    // Covers a writer that reports success but produces no bytes, so an empty result always comes
    // with an error text.
    if (buffer.data().isEmpty())
        error = QStringLiteral("The picture could not be made.");
    return buffer.data();
}

// picture scaled into box, its proportions kept: one side exactly the box's.
PageExport::Picture FittedInto(const PageExport::Picture& picture, QSize box) {
    const QSize from(std::max(1, picture.size.width()), std::max(1, picture.size.height()));
    // The smaller ratio wins so that both sides fit. A 400 x 300 picture in a 200 x 200 box has
    // ratios 0.5 and 0.67, so it is scaled by 0.5 to 200 x 150. The clamps below keep a very thin
    // picture at least one pixel wide and stop rounding from passing the box.
    const double scale = std::min(double(box.width()) / from.width(), double(box.height()) / from.height());
    PageExport::Picture fitted;
    fitted.dpi = picture.dpi;
    fitted.size = QSize(std::clamp(int(std::lround(from.width() * scale)), 1, box.width()),
                        std::clamp(int(std::lround(from.height() * scale)), 1, box.height()));
    const auto inner = picture.paint;
    fitted.paint = [inner, scale](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Scaling the painter first lets the inner function go on drawing in its own unscaled
        // coordinates.
        painter.scale(scale, scale);
        inner(painter);
    };
    return fitted;
}

// The page's extent in dots of reference, from a fresh layout there.
PageSize LaidOut(CPageDocument& doc, const MetafileSurface::Reference& reference) {
    // Declared in this order so that the surface and painter are destroyed before the image they
    // use.
    QImage probe = ScreenImage(reference);
    QPainter painter(&probe);
    PainterSurface surface(painter, &probe, reference.dpiY);
    return FreshDrawer(doc, surface, false);
}

MetafileSurface::Reference ReferenceAt(int dpi) {
    MetafileSurface::Reference reference = MetafileSurface::Reference::Screen();
    reference.dpiX = reference.dpiY = dpi;
    return reference;
}

// The page as a PNG picture drawn for a resolution or a size: laid out and painted for that
// resolution, as printing draws it.
PageExport::Picture RasterPicture(CPageDocument& doc, const ItemPicture::Raster& raster, PageSize screenDots,
                                  int screenDpi) {
    // A resolution takes precedence over a size when both are given. The page is laid out again at
    // that resolution, so its pixel size comes from that layout and not from multiplying the
    // screen's.
    if (raster.dpi > 0) {
        const MetafileSurface::Reference at = ReferenceAt(raster.dpi);
        return ScreenPicture(doc, LaidOut(doc, at), at);
    }
    // The resolution at which the page would come out at the size asked for; fonts do not scale
    // exactly with it, so the drawing is fitted into the size afterwards.
    const double scale = std::min(double(raster.size.width()) / std::max(1, screenDots.cx),
                                  double(raster.size.height()) / std::max(1, screenDots.cy));
    // For a page of 400 x 300 screen dots at 96 dpi and a wanted size of 800 x 800, the scale is 2
    // and the page is laid out at 192 dpi. Where the clamp takes effect, the fitting below makes
    // up the rest of the difference.
    const MetafileSurface::Reference at = ReferenceAt(
        std::clamp(int(std::lround(screenDpi * scale)), ItemPicture::kMinDpi, ItemPicture::kMaxDpi));
    return FittedInto(ScreenPicture(doc, LaidOut(doc, at), at), raster.size);
}
} // namespace

namespace {
struct FormatNames {
    ItemPicture::Format format;
    const char* name;
    const char* mimeType;
};
// One table serves both directions, parsing names and looking them up. Names are matched exactly,
// so "PNG" is not accepted.
const FormatNames kFormats[] = {{ItemPicture::Format::Emf, "emf", "image/emf"},
                                {ItemPicture::Format::Svg, "svg", "image/svg+xml"},
                                {ItemPicture::Format::Png, "png", "image/png"}};

const FormatNames& NamesOf(ItemPicture::Format format) {
    for (const FormatNames& f : kFormats) {
        if (f.format == format)
            return f;
    }
    return kFormats[0];
}
} // namespace

bool ItemPicture::ParseFormat(const QString& name, Format& format) {
    for (const FormatNames& f : kFormats) {
        if (name == QLatin1String(f.name)) {
            format = f.format;
            return true;
        }
    }
    // format is left as it was when no name matches.
    return false;
}

QString ItemPicture::FormatName(Format format) {
    return QString::fromLatin1(NamesOf(format).name);
}

QString ItemPicture::MimeTypeOf(Format format) {
    return QString::fromLatin1(NamesOf(format).mimeType);
}

PageSize ItemPicture::ScreenExtent(CPageDocument& doc) {
    return LaidOut(doc, MetafileSurface::Reference::Screen());
}

PageSize ItemPicture::ToHimetric(PageSize dots) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    // An inch is 2540 hundredths of a millimetre, so 96 dots at 96 dpi become 2540. Each axis uses
    // its own resolution.
    auto convert = [](int32_t value, int dpi) {
        return int32_t(std::lround(double(value) * 2540.0 / double(dpi)));
    };
    return PageSize{convert(dots.cx, screen.dpiX), convert(dots.cy, screen.dpiY)};
}

PageSize ItemPicture::Extent(CPageDocument& doc) {
    return ToHimetric(ScreenExtent(doc));
}

ItemPicture::Picture ItemPicture::Draw(CPageDocument& doc, Format format, const Raster& raster) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    Picture picture;
    if (format == Format::Emf) {
        const PageExport::Error failed = PageExport::RecordMetafile(
            PageExport::Format::Emf, doc,
            [&](Surface& surface) { picture.dots = FreshDrawer(doc, surface, true); }, picture.bytes, screen);
        // A failed recording may leave partial bytes; they are cleared so that empty bytes
        // reliably mean failure.
        if (failed || picture.bytes.isEmpty()) {
            picture.error = failed ? failed.text : QStringLiteral("The picture could not be made.");
            picture.bytes.clear();
        }
    } else {
        // dots stays the screen extent even when a PNG is drawn for another resolution. The
        // himetric size below therefore does not vary with raster; only pixels does.
        picture.dots = ScreenExtent(doc);
        PageExport::Picture page = format == Format::Png && !raster.IsScreen()
                                       ? RasterPicture(doc, raster, picture.dots, screen.dpiY)
                                       : ScreenPicture(doc, picture.dots, screen);
        if (format == Format::Png)
            picture.pixels = page.size;
        picture.bytes = Written(format == Format::Svg ? PageExport::Format::Svg : PageExport::Format::Png,
                                page, doc.Title(), picture.error);
    }
    picture.himetric = ToHimetric(picture.dots);
    return picture;
}
