#pragma once
// A realised font on the devices of one resolution, with what was measured and shaped in it, kept
// between paints: a page is painted again and again with the same few fonts and the same texts,
// and measuring and shaping a text costs far more than looking it up. Everything a result depends
// on is part of its key (the font record, the device kind and resolution, the text, the colour),
// so a changed document finds new entries and never a stale one; old entries go when a cache is
// full. One set of caches per thread, as Qt's fonts are.
#include "page/FontRecord.h"
#include "page/PageGeometry.h"
#include "page/Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <array>
#include <memory>

class QPaintDevice;

// The Qt font for a realised record (height in device pixels of the device it will be used on),
// within what Qt and the fonts realise: a pixel size of at most kMaxQtPixels, a stretch of at most
// kMaxQtStretch per cent (and no wider em than kMaxQtPixels), a weight of 1 to 1000.
constexpr int kMaxQtPixels = 16383;
constexpr int kMaxQtStretch = 1000;
QFont QFontFromRecord(const FontRecord& realised, QPaintDevice* device = nullptr);

class PainterFont {
public:
    // The font of a realised record (height in device pixels) measured on reference.
    static std::shared_ptr<PainterFont> For(const FontRecord& realised, QPaintDevice* reference);

    PainterFont(const FontRecord& realised, QPaintDevice* reference);

    const QFont& Font() const { return font_; }
    const TextMetrics& Metrics() const { return metrics_; }
    int Ascent() const { return ascent_; }
    // Advance width and height of the text, as QFontMetrics gives them; (0, 0) for no text.
    PageSize Extent(const QByteArray& text);

    // The glyphs of text placed as QPainter::drawText places them, for a baseline at y 0; null when
    // the text must be drawn by drawText itself (control characters, an underlined font).
    const QList<QGlyphRun>* Glyphs(const QByteArray& text);

    // A glyph as a picture in one colour, filled as Qt fills the outline of a glyph too large for
    // its glyph cache, at a position whose fraction of a pixel is phase (in 64ths); offset is where
    // the picture's top-left corner goes from that position's whole pixel.
    struct GlyphImage {
        QImage image; // null for a glyph without ink (a space)
        QPoint offset;
    };
    static GlyphImage Image(const QRawFont& font, quint32 glyph, QPoint phase, QRgb colour);
    // A glyph Qt draws from its glyph cache, as a picture of what Qt draws at that position in one
    // colour with those render hints: placed over a page it gives the pixels Qt draws there. Null
    // when the glyph shows nothing there (or would not fit a picture).
    static GlyphImage DrawnImage(const QRawFont& font, quint32 glyph, QPoint phase, QRgb colour,
                                 QPainter::RenderHints hints);
    // Whether those pictures, placed on an image of that format, give the pixels Qt draws there for
    // this font, colour and render hints (checked once on a few glyphs): not where Qt keeps the
    // font's glyphs in colour for subpixel antialiasing, or blends them with gamma.
    static bool DrawnAsQtDraws(const QRawFont& font, QRgb colour, QPainter::RenderHints hints,
                               QImage::Format format);

    // Whether Qt draws this font's glyphs from its glyph cache at this scale (else as outlines).
    static bool QtCachesGlyphs(const QRawFont& font, qreal scale);
    // Whether a glyph of this font at this scale is small enough for a picture of its own. One of a
    // font thousands of pixels high (a file may ask for one) would take gigabytes, where Qt fills
    // its outline within the device and gives the same pixels.
    static bool FitsGlyphPicture(const QRawFont& font, qreal scale);

private:
    struct Shaped {
        bool drawable = false;
        QList<QGlyphRun> runs;
    };
    const Shaped& Shape(const QByteArray& text);

    QFont font_; // resolved for the reference resolution
    TextMetrics metrics_;
    int ascent_ = 0;
    bool decorated_ = false;
    // Single characters (grid letters, digits) by byte; longer texts by value.
    std::array<PageSize, 256> charExtents_{};
    std::array<bool, 256> charExtentKnown_{};
    QHash<QByteArray, PageSize> extents_;
    std::array<std::unique_ptr<Shaped>, 256> charShapes_{};
    QHash<QByteArray, Shaped> shapes_;
};
