#pragma once
// The straightforward painter that the fast one must match pixel for pixel: every surface call is
// one QPainter call (a text is drawText, a line a stroke of its own), everything is measured
// afresh and the whole page is painted whatever the clip.
#include "page/Surface.h"

#include <QFont>
#include <QPainter>
#include <QPen>

class PlainPainterSurface : public Surface {
public:
    PlainPainterSurface(QPainter& painter, int dpiY) : painter_(painter), dpi_(dpiY) {}

    int DpiY() const override { return dpi_; }
    void SelectFont(const FontRecord& realised) override;
    TextMetrics GetTextMetrics() override;
    PageSize TextExtent(const QByteArray& text) override;
    void SetTextColour(ColourRef colour) override { textColour_ = ToQColor(colour); }
    void SetTransparentBackground() override { painter_.setBackgroundMode(Qt::TransparentMode); }
    void TextOut(int32_t x, int32_t y, const QByteArray& text) override;
    void SelectPen(ColourRef colour, int32_t width) override;
    void MoveTo(int32_t x, int32_t y) override { current_ = QPoint(x, y); }
    void LineTo(int32_t x, int32_t y) override;
    void FillRect(const PageRect& rect, ColourRef colour) override;
    void FrameRect(const PageRect& rect) override;

private:
    QPainter& painter_;
    int dpi_;
    QFont font_;
    QColor textColour_ = Qt::black;
    QPen pen_;
    QPoint current_;
};
