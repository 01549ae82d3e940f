#pragma once
// The drawing surface the page drawer paints on (the canvas the framework's views and print job hand
// back to the documents): only the calls a page needs. Measuring is answered by the reference side
// (the screen, the printer), painting goes to the output side (the same device, or a metafile being
// recorded). Coordinates are logical units: one device dot each, y down.
#include "framework/Canvas.h"
#include "page/FontRecord.h"
#include "page/PageGeometry.h"
#include "page/PageSettings.h"

#include <QByteArray>
#include <climits>
#include <vector>

// A text to draw with its top-left corner at (x, y).
struct PageText {
    int32_t x = 0;
    int32_t y = 0;
    QByteArray text;
};

struct TextMetrics {
    int32_t height = 0; // ascent + descent
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    bool operator==(const TextMetrics&) const = default;
};

class Surface : public Canvas {
public:
    virtual ~Surface();

    // Vertical dots per inch of the reference side: fonts are realised with it.
    int DpiY() const override = 0;

    // Selects a realised font (height already in device units).
    virtual void SelectFont(const FontRecord& realised) = 0;
    virtual TextMetrics GetTextMetrics() = 0;
    // Width and height of text in the selected font; an empty text measures (0, 0).
    virtual PageSize TextExtent(const QByteArray& text) = 0;

    virtual void SetTextColour(ColourRef colour) = 0;
    virtual void SetTransparentBackground() = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void TextOut(int32_t x, int32_t y, const QByteArray& text) = 0;

    // A solid pen of the given width in logical units (0 or 1: one dot).
    virtual void SelectPen(ColourRef colour, int32_t width) = 0;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // Fills the rectangle (right and bottom excluded) with a solid colour.
    virtual void FillRect(const PageRect& rect, ColourRef colour) = 0;
    // Outlines the rectangle with the selected pen and a hollow brush.
    virtual void FrameRect(const PageRect& rect) = 0;

    // Many calls at once, so that a surface that paints can draw them in one go. By default each
    // line is a MoveTo and a LineTo (the current position ends at the last line's end) and each
    // text a TextOut, in the given order.
    virtual void DrawLines(const std::vector<PageLine>& lines);
    virtual void TextOuts(const std::vector<PageText>& texts);

    // The part of the page this paint can change, in logical units: the drawer may leave out what
    // lies wholly outside it. A surface that keeps every call (a metafile, a test recorder) answers
    // Everywhere.
    virtual PageRect PaintBounds() const { return Everywhere; }

    // Ends a paint: whatever the surface still holds of it is on the device. A surface may keep
    // calls until then (or until it is destroyed) to draw them in one go.
    virtual void Flush() {}
    static constexpr PageRect Everywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
};
