#pragma once
// A surface for checking page layout exactly: fixed metrics for every font (a character is
// charWidth wide and height high, whatever the font), and every drawing call recorded as a line of
// text such as "TextOut 3 4 CAT" or "LineTo 10 20".
#include "page/Surface.h"

#include <QStringList>

class RecordingSurface : public Surface {
public:
    int dpi = 96;
    TextMetrics metrics{16, 7, 14}; // height, average and maximum character width
    int32_t charWidth = 8;          // width of each character for TextExtent
    QStringList calls;
    FontRecord selected;          // the last font selected
    PageRect bounds = Everywhere; // what PaintBounds answers

    int DpiY() const override { return dpi; }
    void SelectFont(const FontRecord& realised) override;
    TextMetrics GetTextMetrics() override { return metrics; }
    PageSize TextExtent(const QByteArray& text) override;
    void SetTextColour(ColourRef colour) override;
    void SetTransparentBackground() override;
    void TextOut(int32_t x, int32_t y, const QByteArray& text) override;
    void SelectPen(ColourRef colour, int32_t width) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void FillRect(const PageRect& rect, ColourRef colour) override;
    void FrameRect(const PageRect& rect) override;
    PageRect PaintBounds() const override { return bounds; }

    // The recorded calls that start with prefix.
    QStringList CallsStartingWith(const QString& prefix) const;
};
