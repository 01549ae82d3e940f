/*
 * Opens fixture pages, paints them into images and compares the images dot by dot. The resolution
 * is set on the image and also handed to the surface, which the document then lays out or draws
 * on. PaintArea takes the surface from a maker, so the same page can be painted through different
 * surfaces and the results given to Compare.
 */
#include "puzzle/PagePictures.h"

#include "crossword/CXWordDoc.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QPainter>
#include <cmath>

namespace PagePictures {

namespace {
// An inch is 0.0254 m, so 96 dpi gives 3779.53, rounded to 3780.
int DotsPerMeter(int dpi) {
    return int(std::lround(dpi / 0.0254));
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

std::unique_ptr<CPageDocument> OpenPage(const QString& name) {
    std::unique_ptr<CPageDocument> doc;
    if (name.endsWith(QLatin1String(".xwd")))
        doc = std::make_unique<CXWordDoc>();
    else
        doc = std::make_unique<CPuzzleDoc>();
    if (!doc->OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/page/") + name))
        return nullptr;
    return doc;
}

QImage WhiteImage(QSize size, int dpi) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(dpi));
    image.setDotsPerMeterY(DotsPerMeter(dpi));
    image.fill(Qt::white);
    return image;
}

std::unique_ptr<Surface> EditorSurface(QPainter& painter, QImage& image, int dpi) {
    return std::make_unique<PainterSurface>(painter, &image, dpi);
}

QImage PaintArea(CPageDocument& doc, int dpi, QRect area, const SurfaceMaker& surface) {
    QImage image = WhiteImage(area.size(), dpi);
    QPainter painter(&image);
    // Moves the area's top left corner to the image's origin: with an area starting at (100, 50),
    // page point (100, 50) lands on dot (0, 0).
    painter.translate(-area.topLeft());
    const std::unique_ptr<Surface> s = surface(painter, image, dpi);
    doc.DrawPage(*s);
    return image;
}

// Nothing is drawn, so one dot is enough to carry the resolution. LayoutPage must run before
// PageExtent is read, and the document keeps this layout afterwards.
QSize PageSizeAt(CPageDocument& doc, int dpi) {
    QImage probe = WhiteImage(QSize(1, 1), dpi);
    QPainter painter(&probe);
    PainterSurface surface(painter, &probe, dpi);
    doc.LayoutPage(surface);
    return QSize(doc.Drawer().PageExtent.cx, doc.Drawer().PageExtent.cy);
}

// Only the area common to both pictures is compared; a difference in size is not counted.
Difference Compare(const QImage& expected, const QImage& actual, int tolerance) {
    Difference d;
    const int w = std::min(expected.width(), actual.width());
    const int h = std::min(expected.height(), actual.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb e = expected.pixel(x, y);
            const int diff = ChannelDifference(e, actual.pixel(x, y));
            // Taken before the tolerance is applied, so largest also covers pixels that pass.
            d.largest = std::max(d.largest, diff);
            if (diff <= tolerance)
                continue;
            ++d.beyond;
            bool matched = false;
            // Looks for the expected colour among the up to nine dots around (x, y) in the actual
            // picture, clipped at the borders, and stops at the first match. With tolerance 10,
            // expected 0 against 200 counts as beyond, but a neighbour of 5 keeps it out of
            // unmatched.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1) && !matched; ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1) && !matched; ++nx)
                    matched = ChannelDifference(e, actual.pixel(nx, ny)) <= tolerance;
            if (!matched)
                ++d.unmatched;
        }
    }
    return d;
}

} // namespace PagePictures
