#pragma once
// Painting pages into pictures and comparing pictures, for the tests of the page's look.
#include "page/CPageDocument.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;

namespace PagePictures {

// tests/fixtures/page/NAME (.xwd or .pzl), read as the editor reads it.
std::unique_ptr<CPageDocument> OpenPage(const QString& name);

QImage WhiteImage(QSize size, int dpi);

// The surface a test paints with: the editor's own (PainterSurface) or another on the same painter.
using SurfaceMaker = std::function<std::unique_ptr<Surface>(QPainter& painter, QImage& image, int dpi)>;
std::unique_ptr<Surface> EditorSurface(QPainter& painter, QImage& image, int dpi);

// The page's area (in page units, one per dot) painted at dpi on white.
QImage PaintArea(CPageDocument& doc, int dpi, QRect area, const SurfaceMaker& surface = EditorSurface);
// The page's size at dpi, from a layout.
QSize PageSizeAt(CPageDocument& doc, int dpi);

struct Difference {
    int largest = 0;   // the largest difference of a colour channel
    int beyond = 0;    // pixels with a channel differing by more than the tolerance
    int unmatched = 0; // of those, pixels with no pixel within one dot in the other picture that matches
};
// Anti-aliasing moves edges by fractions of a dot; a pixel that differs more than the tolerance is
// still accepted when a neighbour in the other picture matches it, so a shift by one dot passes but a
// missing or misplaced line, square or letter does not.
Difference Compare(const QImage& expected, const QImage& actual, int tolerance);

} // namespace PagePictures
