#include "embed/ItemPicture.h"

#include "crossword/CXWordDoc.h"
#include "page/CPuzzleDrawer.h"
#include "page/CXWordDrawer.h"
#include "page/EmfSurface.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace {
// Lays out (and, when paint is set, paints) the page of doc on surface with a drawer of its own.
PageSize FreshDrawer(CPageDocument& doc, Surface& surface, bool paint) {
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
    return {};
}

QImage ScreenImage(QSize size, const MetafileSurface::Reference& screen) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(screen.dpiX * 10000.0 / 254.0)));
    image.setDotsPerMeterY(int(std::lround(screen.dpiY * 10000.0 / 254.0)));
    return image;
}

// The largest bitmap side worth making: far beyond any page, well within what an image can hold.
constexpr int kMaxBitmapSide = 8000;

QByteArray EnhancedMetafile(CPageDocument& doc, PageSize& extent) {
    EmfSurface surface;
    surface.SetAnisotropicMapping(1, 1);
    extent = FreshDrawer(doc, surface, true);
    return surface.Finish();
}

QByteArray Svg(CPageDocument& doc, PageSize& extent, const MetafileSurface::Reference& screen) {
    extent = ItemPicture::ScreenExtent(doc);
    const QSize size(std::max(1, extent.cx), std::max(1, extent.cy));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(screen.dpiY);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(doc.Title());
    QPainter painter(&svg);
    QImage probe = ScreenImage(QSize(1, 1), screen);
    PainterSurface surface(painter, &probe, screen.dpiY);
    FreshDrawer(doc, surface, true);
    painter.end();
    return buffer.data();
}

QByteArray Png(CPageDocument& doc, PageSize& extent, const MetafileSurface::Reference& screen) {
    extent = ItemPicture::ScreenExtent(doc);
    QImage image = ScreenImage(
        QSize(std::clamp<int>(extent.cx, 1, kMaxBitmapSide), std::clamp<int>(extent.cy, 1, kMaxBitmapSide)),
        screen);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QImage probe = ScreenImage(QSize(1, 1), screen);
        PainterSurface surface(painter, &probe, screen.dpiY);
        FreshDrawer(doc, surface, true);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

namespace {
struct FormatNames {
    ItemPicture::Format format;
    const char* name;
    const char* mimeType;
};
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
    return false;
}

QString ItemPicture::FormatName(Format format) {
    return QString::fromLatin1(NamesOf(format).name);
}

QString ItemPicture::MimeTypeOf(Format format) {
    return QString::fromLatin1(NamesOf(format).mimeType);
}

PageSize ItemPicture::ScreenExtent(CPageDocument& doc) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    QImage probe = ScreenImage(QSize(1, 1), screen);
    QPainter painter(&probe);
    PainterSurface surface(painter, &probe, screen.dpiY);
    return FreshDrawer(doc, surface, false);
}

PageSize ItemPicture::ToHimetric(PageSize dots) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    auto convert = [](int32_t value, int dpi) {
        return int32_t(std::lround(double(value) * 2540.0 / double(dpi)));
    };
    return PageSize{convert(dots.cx, screen.dpiX), convert(dots.cy, screen.dpiY)};
}

PageSize ItemPicture::Extent(CPageDocument& doc) {
    return ToHimetric(ScreenExtent(doc));
}

ItemPicture::Picture ItemPicture::Draw(CPageDocument& doc, Format format) {
    const MetafileSurface::Reference screen = MetafileSurface::Reference::Screen();
    Picture picture;
    switch (format) {
    case Format::Emf:
        picture.bytes = EnhancedMetafile(doc, picture.dots);
        break;
    case Format::Svg:
        picture.bytes = Svg(doc, picture.dots, screen);
        break;
    case Format::Png:
        picture.bytes = Png(doc, picture.dots, screen);
        break;
    }
    picture.himetric = ToHimetric(picture.dots);
    return picture;
}
