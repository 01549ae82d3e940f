/*
 * Draws page operations straight onto a QPainter. The selected font, pen and current point are
 * kept as members: text is measured and drawn with the font, while lines and frames set the kept
 * pen again before drawing.
 */
#include "puzzle/PlainPainterSurface.h"

#include "page/PainterSurface.h"

#include <QFontMetrics>

void PlainPainterSurface::SelectFont(const FontRecord& realised) {
    font_ = QFontFromRecord(realised, painter_.device());
    painter_.setFont(font_);
}

TextMetrics PlainPainterSurface::GetTextMetrics() {
    const QFontMetrics fm(font_, painter_.device());
    return TextMetrics{fm.height(), fm.averageCharWidth(), fm.maxWidth()};
}

PageSize PlainPainterSurface::TextExtent(const QByteArray& text) {
    if (text.isEmpty())
        return {};
    const QFontMetrics fm(font_, painter_.device());
    return PageSize{fm.horizontalAdvance(QString::fromLatin1(text)), fm.height()};
}

// The given y is the top of the text, but drawText wants the baseline: y 10 with an ascent of 12
// draws at 22. The text colour needs its own pen, so the selected one is put back afterwards.
void PlainPainterSurface::TextOut(int32_t x, int32_t y, const QByteArray& text) {
    const QFontMetrics fm(font_, painter_.device());
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, y + fm.ascent()), QString::fromLatin1(text));
    painter_.setPen(pen_);
}

// A width of 0 or less becomes 1.
void PlainPainterSurface::SelectPen(ColourRef colour, int32_t width) {
    pen_ = QPen(ToQColor(colour), std::max(1, int(width)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_.setPen(pen_);
}

// The end point becomes the next line's start, so successive calls draw a connected path.
void PlainPainterSurface::LineTo(int32_t x, int32_t y) {
    painter_.setPen(pen_);
    painter_.drawLine(current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

void PlainPainterSurface::FillRect(const PageRect& r, ColourRef colour) {
    painter_.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(colour));
}

void PlainPainterSurface::FrameRect(const PageRect& r) {
    painter_.setPen(pen_);
    // Without this, a brush set on the painter would fill the frame.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(r.left, r.top, r.Width(), r.Height()));
}
