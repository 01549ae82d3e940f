#pragma once
// The surface on any QPainter: screen, printer, print preview, image, PDF and SVG. Measuring uses
// the reference device (the painter's own device unless another is given, as in print preview
// where the printer measures and the preview paints). Measurements and shaped texts are kept
// between paints (PainterFont). On pixels (images and windows) texts are drawn from their cached
// glyphs, large glyphs from cached pictures of them, with the same pixels drawText gives; other
// devices (PDF, SVG, printers) get drawText, which keeps the text in the file. On an image, fills,
// line bands and every glyph (as a picture) are put on the image a band of rows at a time when the
// page is done (RasterBatch).
#include "page/PainterFont.h"
#include "page/Surface.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <memory>
#include <unordered_map>

class RasterBatch;

class QPaintDevice;

class PainterSurface final : public Surface {
public:
    // dpiY: the reference side's vertical resolution (0: the reference device's logical dpi).
    explicit PainterSurface(QPainter& painter, QPaintDevice* reference = nullptr, int dpiY = 0);
    ~PainterSurface() override;

    int DpiY() const override { return dpi_; }
    void SelectFont(const FontRecord& realised) override;
    TextMetrics GetTextMetrics() override;
    PageSize TextExtent(const QByteArray& text) override;
    void SetTextColour(ColourRef colour) override;
    void SetTransparentBackground() override;
    void TextOut(int32_t x, int32_t y, const QByteArray& text) override;
    void SelectPen(ColourRef colour, int32_t width) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void FillRect(const PageRect& rect, ColourRef colour) override;
    void FrameRect(const PageRect& rect) override;
    void DrawLines(const std::vector<PageLine>& lines) override;
    void TextOuts(const std::vector<PageText>& texts) override;
    // The painter's clip, and on an image the image, in page units; everywhere else.
    PageRect PaintBounds() const override;
    void Flush() override;

private:
    void DrawTextNow(int32_t x, int32_t y, const QByteArray& text);
    // On an image, fills and pictures are kept in a batch and put on it band by band: the batch for
    // the painter's present state, or none where it cannot stand in for the painter. Whatever the
    // painter draws itself comes after what the batch holds, so that is flushed first.
    RasterBatch* Batch();
    // A fill and a picture through the batch where it takes them, else by the painter.
    void FillBy(RasterBatch* batch, const QRect& rect, const QColor& colour);
    void PlaceBy(RasterBatch* batch, const QPoint& at, const QImage& picture);

    std::unique_ptr<RasterBatch> batch_;

    // The glyphs of one font in one colour as this surface puts them on: whether they become
    // pictures, and the pictures, by glyph and position within a pixel. Kept from one text to the
    // next while the font, the colour and the painter's way of painting stay the same.
    struct GlyphPictures {
        struct Key {
            QRawFont font;
            QRgb colour = 0;
            int hints = -1;
            qreal scale = 0;
            bool batch = false;
            bool operator==(const Key&) const = default;
        } key;
        bool cached = false;   // Qt draws the font's glyphs from its glyph cache
        bool pictures = false; // the glyphs are put on as pictures
        std::unordered_map<uint64_t, PainterFont::GlyphImage> images;
        qint64 bytes = 0; // of the images
    };
    GlyphPictures& PicturesOf(const QRawFont& font, QRgb colour, qreal scale, bool batch);
    // The picture of one glyph of known's font at a phase (64ths of a pixel).
    const PainterFont::GlyphImage& GlyphPicture(GlyphPictures& known, quint32 glyph, QPoint phase);
    GlyphPictures glyphPictures_;

    QPainter& painter_;
    QPaintDevice* reference_;
    int dpi_;
    bool pixels_ = false;  // painting pixels, at the reference's resolution
    bool onImage_ = false; // and those of a QImage
    std::shared_ptr<PainterFont> font_;
    QColor textColour_ = Qt::black;
    QPen pen_;
    QPoint current_;
};
