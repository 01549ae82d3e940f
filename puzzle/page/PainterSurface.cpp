#include "page/PainterSurface.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
QFont::StyleHint HintFor(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case 0x10:
        return QFont::Serif; // roman
    case 0x20:
        return QFont::SansSerif; // swiss
    case 0x30:
        return QFont::TypeWriter; // modern
    case 0x40:
        return QFont::Cursive; // script
    case 0x50:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}
} // namespace

QFont QFontFromRecord(const FontRecord& realised, QPaintDevice* device) {
    QFont font(QString::fromLatin1(realised.FaceName()));
    font.setStyleHint(HintFor(realised.pitchAndFamily), QFont::PreferOutline);
    if (realised.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(int(realised.weight), 1, 1000)));
    font.setItalic(realised.italic != 0);
    font.setUnderline(realised.underline != 0);
    font.setStrikeOut(realised.strikeOut != 0);
    font.setKerning(false);
    // Realised records are within these bounds already; a record from anywhere else is held to them
    // here, so that no value of a file reaches the font engine or an int conversion out of range.
    int h = int(std::min<int64_t>(std::llabs(int64_t(realised.height)), FontRecord::kMaxDeviceSize));
    if (h == 0)
        h = device ? device->logicalDpiY() * 12 / 72 : 16;
    font.setPixelSize(h);
    if (realised.height > 0) {
        // A positive height is the cell height (ascent + descent): scale the em size to match.
        const QFontMetrics fm(font, device);
        if (fm.height() > 0)
            font.setPixelSize(int(
                std::clamp<double>(std::round(double(h) * h / fm.height()), 1, FontRecord::kMaxDeviceSize)));
    }
    if (realised.width > 0) {
        const QFontMetrics fm(font, device);
        if (fm.averageCharWidth() > 0)
            font.setStretch(int(std::clamp(100.0 * realised.width / fm.averageCharWidth(), 1.0, 4000.0)));
    }
    return font;
}

PainterSurface::PainterSurface(QPainter& painter, QPaintDevice* reference, int dpiY)
    : painter_(painter), reference_(reference ? reference : painter.device()),
      dpi_(dpiY > 0 ? dpiY : (reference_ ? reference_->logicalDpiY() : 96)) {
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PainterSurface::SelectFont(const FontRecord& realised) {
    font_ = QFontFromRecord(realised, reference_);
    painter_.setFont(font_);
}

TextMetrics PainterSurface::GetTextMetrics() {
    const QFontMetrics fm(font_, reference_);
    return TextMetrics{fm.height(), fm.averageCharWidth(), fm.maxWidth()};
}

PageSize PainterSurface::TextExtent(const QByteArray& text) {
    if (text.isEmpty())
        return {};
    const QFontMetrics fm(font_, reference_);
    return PageSize{fm.horizontalAdvance(QString::fromLatin1(text)), fm.height()};
}

void PainterSurface::SetTextColour(ColourRef colour) {
    textColour_ = ToQColor(colour);
}

void PainterSurface::SetTransparentBackground() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void PainterSurface::TextOut(int32_t x, int32_t y, const QByteArray& text) {
    const QFontMetrics fm(font_, reference_);
    const QPen saved = painter_.pen();
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, y + fm.ascent()), QString::fromLatin1(text));
    painter_.setPen(saved);
}

void PainterSurface::SelectPen(ColourRef colour, int32_t width) {
    pen_ = QPen(ToQColor(colour), std::max(1, int(width)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_.setPen(pen_);
}

void PainterSurface::MoveTo(int32_t x, int32_t y) {
    current_ = QPoint(x, y);
}

void PainterSurface::LineTo(int32_t x, int32_t y) {
    painter_.setPen(pen_);
    painter_.drawLine(current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

void PainterSurface::FillRect(const PageRect& r, ColourRef colour) {
    painter_.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(colour));
}

void PainterSurface::FrameRect(const PageRect& r) {
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(r.left, r.top, r.Width(), r.Height()));
}
