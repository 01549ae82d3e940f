#include "page/PainterFont.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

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

// Enough for every text of many pages; a full cache starts again empty.
constexpr qsizetype kMaxTexts = 8192;
constexpr qsizetype kMaxFonts = 64;
// Pictures of large glyphs: a 600 dpi page needs a few megabytes, 1200 dpi four times that.
constexpr qint64 kGlyphImageBytes = 24 << 20;

struct GlyphKey {
    QRawFont font;
    quint32 glyph;
    QPoint phase;
    QRgb colour;
    int drawn; // 0: the outline filled; else 1 + the render hints Qt drew the glyph with
    bool operator==(const GlyphKey& o) const {
        return glyph == o.glyph && phase == o.phase && colour == o.colour && drawn == o.drawn &&
               font == o.font;
    }
};

size_t qHash(const GlyphKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.glyph, k.phase.x(), k.phase.y(), k.colour, k.drawn);
}

struct GlyphImages {
    QHash<GlyphKey, PainterFont::GlyphImage> images;
    qint64 bytes = 0;
};

GlyphImages& ThreadGlyphImages() {
    thread_local GlyphImages cache;
    return cache;
}

QHash<QByteArray, std::shared_ptr<PainterFont>>& ThreadFonts() {
    thread_local QHash<QByteArray, std::shared_ptr<PainterFont>> fonts;
    return fonts;
}

// Printable Latin-1 only: drawText treats control characters (line breaks, tabs) in ways of its own.
bool Printable(const QByteArray& text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return false;
    }
    return true;
}

int MaxCachedGlyphSize() {
    // The same limit as Qt's raster engine, which also reads this variable.
    static const int size = [] {
        const int env = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return env > 0 ? env : 64;
    }();
    return size;
}

} // namespace

QFont QFontFromRecord(const FontRecord& realised, QPaintDevice* device) {
    QFont font(QString::fromLatin1(realised.FaceName()));
    font.setStyleHint(HintFor(realised.pitchAndFamily), QFont::PreferOutline);
    if (realised.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(int(realised.weight), 1, FontRecord::kMaxWeight)));
    font.setItalic(realised.italic != 0);
    font.setUnderline(realised.underline != 0);
    font.setStrikeOut(realised.strikeOut != 0);
    font.setKerning(false);
    // Realised records are within these bounds already; a record from anywhere else is held to them
    // here, so that no value of a file reaches the font engine or an int conversion out of range.
    // Qt's metrics of a font run past 16 bits beyond kMaxQtPixels (a negative height and ascent),
    // so the font itself stays below that, however large the record asks for.
    const int64_t asked = std::llabs(int64_t(realised.height));
    int h = int(std::min<int64_t>(asked, kMaxQtPixels));
    if (h == 0)
        h = device ? std::clamp(device->logicalDpiY() * 12 / 72, 1, kMaxQtPixels) : 16;
    font.setPixelSize(h);
    if (realised.height > 0) {
        // A positive height is the cell height (ascent + descent): scale the em size to match.
        const QFontMetrics fm(font, device);
        if (fm.height() > 0)
            font.setPixelSize(
                int(std::clamp<double>(std::round(double(h) * h / fm.height()), 1, kMaxQtPixels)));
    }
    if (realised.width > 0) {
        // Widened glyphs are drawn from Qt's glyph cache as bitmaps while their height is small, and
        // FreeType fails to render (and Qt then crashes on) glyphs of some faces widened much beyond
        // ten times; wider still, the widened em would overflow the metrics as a large height does.
        const QFontMetrics fm(font, device);
        const int widest = std::clamp(int(100LL * kMaxQtPixels / font.pixelSize()), 1, kMaxQtStretch);
        if (fm.averageCharWidth() > 0)
            font.setStretch(
                int(std::clamp(100.0 * realised.width / fm.averageCharWidth(), 1.0, double(widest))));
    }
    return font;
}

std::shared_ptr<PainterFont> PainterFont::For(const FontRecord& realised, QPaintDevice* reference) {
    QByteArray key = realised.ToBytes();
    if (reference) {
        key += QByteArray::number(reference->devType()) + ',' + QByteArray::number(reference->logicalDpiX()) +
               ',' + QByteArray::number(reference->logicalDpiY());
    }
    auto& fonts = ThreadFonts();
    const auto it = fonts.constFind(key);
    if (it != fonts.constEnd())
        return it.value();
    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    auto font = std::make_shared<PainterFont>(realised, reference);
    fonts.insert(key, font);
    return font;
}

PainterFont::PainterFont(const FontRecord& realised, QPaintDevice* reference) {
    const QFont font = QFontFromRecord(realised, reference);
    font_ = reference ? QFont(font, reference) : font;
    const QFontMetrics fm(font, reference);
    metrics_ = TextMetrics{fm.height(), fm.averageCharWidth(), fm.maxWidth()};
    ascent_ = fm.ascent();
    decorated_ = font.underline() || font.strikeOut() || font.overline();
}

PageSize PainterFont::Extent(const QByteArray& text) {
    if (text.isEmpty())
        return {};
    if (text.size() == 1) {
        const auto c = static_cast<unsigned char>(text[0]);
        if (!charExtentKnown_[c]) {
            charExtents_[c] =
                PageSize{QFontMetrics(font_).horizontalAdvance(QString::fromLatin1(text)), metrics_.height};
            charExtentKnown_[c] = true;
        }
        return charExtents_[c];
    }
    const auto it = extents_.constFind(text);
    if (it != extents_.constEnd())
        return it.value();
    if (extents_.size() >= kMaxTexts)
        extents_.clear();
    const PageSize size{QFontMetrics(font_).horizontalAdvance(QString::fromLatin1(text)), metrics_.height};
    extents_.insert(text, size);
    return size;
}

const PainterFont::Shaped& PainterFont::Shape(const QByteArray& text) {
    auto make = [&] {
        Shaped shaped;
        shaped.drawable = !decorated_ && !text.isEmpty() && Printable(text);
        if (!shaped.drawable)
            return shaped;
        QTextLayout layout(QString::fromLatin1(text), font_);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // drawText puts the baseline at the point it is given; the layout puts it at the line's ascent.
        const qreal baseline = line.ascent();
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p.ry() -= baseline;
            run.setPositions(positions);
            shaped.runs.append(run);
        }
        return shaped;
    };
    if (text.size() == 1) {
        auto& slot = charShapes_[static_cast<unsigned char>(text[0])];
        if (!slot)
            slot = std::make_unique<Shaped>(make());
        return *slot;
    }
    const auto it = shapes_.constFind(text);
    if (it != shapes_.constEnd())
        return it.value();
    if (shapes_.size() >= kMaxTexts)
        shapes_.clear();
    return *shapes_.insert(text, make());
}

const QList<QGlyphRun>* PainterFont::Glyphs(const QByteArray& text) {
    const Shaped& shaped = Shape(text);
    return shaped.drawable ? &shaped.runs : nullptr;
}

bool PainterFont::QtCachesGlyphs(const QRawFont& font, qreal scale) {
    const qreal size = font.pixelSize() * scale;
    const int limit = MaxCachedGlyphSize();
    return size * size < qreal(limit) * limit;
}

bool PainterFont::FitsGlyphPicture(const QRawFont& font, qreal scale) {
    // A glyph's box is at most about two em squares: an eighth of the cache's bytes at the most.
    const qreal size = font.pixelSize() * scale;
    return 2 * 4 * size * size <= qreal(kGlyphImageBytes) / 8;
}

namespace {

// The picture widened on its right to a multiple of four pixels that show nothing: pictures are
// put on a page four pixels at a time, and a glyph's rows then end on a whole four.
QImage WidenedToFours(const QImage& image) {
    const int width = (image.width() + 3) / 4 * 4;
    if (image.isNull() || width == image.width())
        return image;
    QImage wide(width, image.height(), image.format());
    if (wide.isNull())
        return image;
    wide.fill(Qt::transparent);
    const qsizetype bytes = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(wide.scanLine(y), image.constScanLine(y), size_t(bytes));
    return wide;
}

template <typename Make> PainterFont::GlyphImage Remembered(const GlyphKey& key, const Make& make) {
    GlyphImages& cache = ThreadGlyphImages();
    const auto it = cache.images.constFind(key);
    if (it != cache.images.constEnd())
        return it.value();
    PainterFont::GlyphImage entry = make();
    entry.image = WidenedToFours(entry.image);
    const qint64 bytes = entry.image.sizeInBytes() + 64;
    if (cache.bytes + bytes > kGlyphImageBytes) {
        cache.images.clear();
        cache.bytes = 0;
    }
    cache.images.insert(key, entry);
    cache.bytes += bytes;
    return entry;
}

// The smallest rectangle holding every pixel of the picture that shows; empty for none.
QRect InkOf(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A run of the one glyph at (0, 0).
QGlyphRun OneGlyph(const QRawFont& font, quint32 glyph) {
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    return run;
}

} // namespace

PainterFont::GlyphImage PainterFont::Image(const QRawFont& font, quint32 glyph, QPoint phase, QRgb colour) {
    return Remembered(GlyphKey{font, glyph, phase, colour, 0}, [&] {
        // The outline exactly as drawText fills it: non-zero winding, antialiased, at the same
        // fraction of a pixel, so the picture holds the very pixels drawText would paint there.
        QPainterPath path = font.pathForGlyph(glyph);
        path.setFillRule(Qt::WindingFill);
        path.translate(phase.x() / 64.0, phase.y() / 64.0);
        GlyphImage entry;
        if (!path.isEmpty()) {
            const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
            entry.offset = box.topLeft();
            entry.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
            entry.image.fill(Qt::transparent);
            QPainter painter(&entry.image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-box.topLeft());
            painter.fillPath(path, QColor::fromRgb(colour));
        }
        return entry;
    });
}

bool PainterFont::DrawnAsQtDraws(const QRawFont& font, QRgb colour, QPainter::RenderHints hints,
                                 QImage::Format format) {
    struct Key {
        QRawFont font;
        QRgb colour;
        int hints;
        int format;
        bool operator==(const Key& o) const {
            return colour == o.colour && hints == o.hints && format == o.format && font == o.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return qHashMulti(0, k.font, k.colour, k.hints, k.format);
        }
    };
    thread_local std::unordered_map<Key, bool, KeyHash> known;
    const Key key{font, colour, int(hints), int(format)};
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    if (known.size() > 256)
        known.clear();
    // Some glyphs of the font at two fractions of a pixel, drawn by Qt on the page's kind of image
    // and placed there as pictures, over a light and a dark ground. Where the font's glyphs are
    // kept in colour (subpixel antialiasing) or blended with gamma, a picture cannot give Qt's
    // pixels, and where a glyph's ink lies outside what its picture holds, a picture would lose
    // it: Qt draws the font itself.
    bool same = true;
    const int reach = 4 * (int(font.pixelSize()) + 4); // around the pen, more than any glyph's ink
    const QPoint pen(reach, reach);
    for (const quint32 glyph : font.glyphIndexesForString(QStringLiteral("AaWg8&"))) {
        for (const QPoint phase : {QPoint(0, 0), QPoint(37, 0)}) {
            const GlyphImage picture = DrawnImage(font, glyph, phase, colour, hints);
            for (const QRgb ground : {qRgb(255, 255, 255), qRgb(32, 64, 96)}) {
                QImage direct(2 * reach, 2 * reach, format);
                direct.fill(ground);
                QImage placed = direct.copy();
                QPainter byQt(&direct);
                byQt.setRenderHints(hints);
                byQt.setPen(QColor::fromRgb(colour));
                byQt.drawGlyphRun(QPointF(pen) + QPointF(phase) / 64.0, OneGlyph(font, glyph));
                byQt.end();
                if (!picture.image.isNull()) {
                    QPainter over(&placed);
                    over.drawImage(pen + picture.offset, picture.image);
                }
                same = same && direct == placed;
            }
        }
    }
    known.emplace(key, same);
    return same;
}

PainterFont::GlyphImage PainterFont::DrawnImage(const QRawFont& font, quint32 glyph, QPoint phase,
                                                QRgb colour, QPainter::RenderHints hints) {
    return Remembered(GlyphKey{font, glyph, phase, colour, 1 + int(hints)}, [&] {
        GlyphImage entry;
        // Where the glyph is: its outline, and its metrics for a font of bitmaps without outlines.
        const QRectF outline = font.pathForGlyph(glyph).boundingRect() | font.boundingRect(glyph);
        if (outline.isEmpty())
            return entry;
        const QGlyphRun run = OneGlyph(font, glyph);
        // Hinting may move the glyph's pixels a little outside its outline: the picture has room
        // around it, more until no ink touches its edge.
        for (int margin = 2 + int(font.pixelSize()) / 8; margin < 1 << 12; margin *= 2) {
            const QRect box = outline.translated(phase.x() / 64.0, phase.y() / 64.0)
                                  .toAlignedRect()
                                  .adjusted(-margin, -margin, margin, margin);
            QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                break;
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHints(hints);
            painter.setPen(QColor::fromRgb(colour));
            // Whole pixels plus the phase, so that Qt places the glyph at the same fraction of a
            // pixel as on the page and draws the same pixels there.
            painter.drawGlyphRun(QPointF(-box.left() + phase.x() / 64.0, -box.top() + phase.y() / 64.0), run);
            painter.end();
            const QRect ink = InkOf(image);
            if (ink.isEmpty())
                return entry;
            if (ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1 &&
                ink.bottom() < image.height() - 1) {
                entry.image = image.copy(ink);
                entry.offset = box.topLeft() + ink.topLeft();
                return entry;
            }
        }
        return entry;
    });
}
