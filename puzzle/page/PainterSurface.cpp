#include "page/PainterSurface.h"

#include "page/PainterFont.h"
#include "page/RasterBatch.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// The most bytes of glyph pictures a surface keeps for the font it is drawing with.
constexpr qint64 kKeptPictureBytes = 4 << 20;

// Puts a picture (an entry with an image) into a cache of at most limit bytes, which starts again
// empty when it would grow past them.
template <class Map>
const typename Map::mapped_type& Kept(Map& map, qint64& bytes, qint64 limit,
                                      const typename Map::key_type& key, typename Map::mapped_type&& entry) {
    const qint64 size = entry.image.sizeInBytes();
    if (bytes + size > limit) {
        map.clear();
        bytes = 0;
    }
    bytes += size;
    return map.emplace(key, std::move(entry)).first->second;
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter, QPaintDevice* reference, int dpiY)
    : painter_(painter), reference_(reference ? reference : painter.device()),
      dpi_(dpiY > 0 ? dpiY : (reference_ ? reference_->logicalDpiY() : 96)) {
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPaintDevice* device = painter.device();
    pixels_ = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster && device &&
              reference_ && device->logicalDpiX() == reference_->logicalDpiX() &&
              device->logicalDpiY() == reference_->logicalDpiY();
    onImage_ = pixels_ && device->devType() == QInternal::Image;
}

PainterSurface::~PainterSurface() {
    if (painter_.isActive())
        Flush();
}

RasterBatch* PainterSurface::Batch() {
    if (!onImage_)
        return nullptr;
    if (batch_ && batch_->Matches(painter_))
        return batch_.get();
    Flush();
    batch_ = std::make_unique<RasterBatch>(painter_);
    return batch_->Usable() ? batch_.get() : nullptr;
}

void PainterSurface::Flush() {
    if (batch_)
        batch_->Flush();
}

const PainterFont::GlyphImage& PainterSurface::GlyphPicture(GlyphPictures& known, quint32 glyph,
                                                            QPoint phase) {
    const uint64_t key = uint64_t(glyph) << 12 | uint64_t(phase.x()) << 6 | uint64_t(phase.y());
    if (const auto it = known.images.find(key); it != known.images.end())
        return it->second;
    PainterFont::GlyphImage made =
        known.cached ? PainterFont::DrawnImage(known.key.font, glyph, phase, known.key.colour,
                                               QPainter::RenderHints(known.key.hints))
                     : PainterFont::Image(known.key.font, glyph, phase, known.key.colour);
    // The pictures kept here are mostly those of the font's own cache as well; where that cache
    // has let them go, they are let go here too before they come to much.
    return Kept(known.images, known.bytes, kKeptPictureBytes, key, std::move(made));
}

PainterSurface::GlyphPictures& PainterSurface::PicturesOf(const QRawFont& font, QRgb colour, qreal scale,
                                                          bool batch) {
    GlyphPictures& g = glyphPictures_;
    const GlyphPictures::Key key{font, colour, int(painter_.renderHints()), scale, batch};
    if (g.key == key)
        return g;
    g = GlyphPictures{};
    g.key = key;
    // Glyphs Qt draws from its cache become pictures too where a batch takes them (put on the image
    // with everything else in one pass) and give Qt's pixels; larger ones wherever they fit.
    g.cached = PainterFont::QtCachesGlyphs(font, scale);
    g.pictures =
        g.cached
            ? batch && PainterFont::DrawnAsQtDraws(font, colour, QPainter::RenderHints(key.hints),
                                                   static_cast<const QImage*>(painter_.device())->format())
            : PainterFont::FitsGlyphPicture(font, scale);
    return g;
}

void PainterSurface::FillBy(RasterBatch* batch, const QRect& rect, const QColor& colour) {
    if (batch && batch->Fill(rect, colour.rgba()))
        return;
    Flush();
    painter_.fillRect(rect, colour);
}

void PainterSurface::PlaceBy(RasterBatch* batch, const QPoint& at, const QImage& picture) {
    if (batch && batch->Picture(at, picture))
        return;
    Flush();
    painter_.drawImage(at, picture);
}

void PainterSurface::SelectFont(const FontRecord& realised) {
    font_ = PainterFont::For(realised, reference_);
    painter_.setFont(font_->Font());
}

TextMetrics PainterSurface::GetTextMetrics() {
    return font_ ? font_->Metrics() : TextMetrics{};
}

PageSize PainterSurface::TextExtent(const QByteArray& text) {
    if (text.isEmpty() || !font_)
        return {};
    return font_->Extent(text);
}

void PainterSurface::SetTextColour(ColourRef colour) {
    textColour_ = ToQColor(colour);
}

void PainterSurface::SetTransparentBackground() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void PainterSurface::DrawTextNow(int32_t x, int32_t y, const QByteArray& text) {
    Flush();
    const QPen saved = painter_.pen();
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, y + (font_ ? font_->Ascent() : 0)), QString::fromLatin1(text));
    painter_.setPen(saved);
}

void PainterSurface::TextOut(int32_t x, int32_t y, const QByteArray& text) {
    TextOuts({PageText{x, y, text}});
}

void PainterSurface::TextOuts(const std::vector<PageText>& texts) {
    if (texts.empty())
        return;
    if (!pixels_ || !font_ || painter_.backgroundMode() != Qt::TransparentMode) {
        for (const PageText& t : texts)
            DrawTextNow(t.x, t.y, t.text);
        return;
    }
    const QTransform& m = painter_.combinedTransform();
    const qreal scale = std::sqrt(std::abs(m.determinant()));
    // Large glyphs become pictures placed on whole device pixels: only under a plain shift by whole
    // pixels, and only where pictures blend as text does.
    const bool wholeShift =
        m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) && m.dy() == std::floor(m.dy());
    const bool pictures = wholeShift && painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
                          painter_.opacity() == 1.0;
    const QRgb colour = textColour_.rgba();

    // Glyphs that Qt draws from its glyph cache are gathered into one run per font and drawn at once.
    QRawFont batchFont;
    QList<quint32> batchGlyphs;
    QList<QPointF> batchPositions;
    const QPen saved = painter_.pen();
    painter_.setPen(textColour_);
    RasterBatch* batch = pictures ? Batch() : nullptr;
    auto flush = [&] {
        if (batchGlyphs.isEmpty())
            return;
        Flush();
        QGlyphRun run;
        run.setRawFont(batchFont);
        run.setGlyphIndexes(batchGlyphs);
        run.setPositions(batchPositions);
        painter_.drawGlyphRun(QPointF(0, 0), run);
        batchGlyphs.clear();
        batchPositions.clear();
    };
    for (const PageText& t : texts) {
        const QList<QGlyphRun>* runs = font_->Glyphs(t.text);
        if (!runs) {
            flush();
            Flush();
            painter_.drawText(QPoint(t.x, t.y + font_->Ascent()), QString::fromLatin1(t.text));
            continue;
        }
        const QPointF origin(t.x, t.y + font_->Ascent());
        for (const QGlyphRun& run : *runs) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            GlyphPictures& known = PicturesOf(raw, colour, scale, batch != nullptr);
            if (!pictures || !known.pictures) {
                if (!(raw == batchFont)) {
                    flush();
                    batchFont = raw;
                }
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    batchGlyphs.append(glyphs[g]);
                    batchPositions.append(origin + positions[g]);
                }
                continue;
            }
            flush();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                // The position in 64ths of a pixel, as Qt takes it: a whole pixel and the phase.
                const QPointF at = origin + positions[g];
                const int64_t x64 = std::llround(at.x() * 64);
                const int64_t y64 = std::llround(at.y() * 64);
                const QPointF whole(qreal(x64 >> 6), qreal(y64 >> 6));
                const QPoint phase(int(x64 & 63), int(y64 & 63));
                const PainterFont::GlyphImage& image = GlyphPicture(known, glyphs[g], phase);
                if (image.image.isNull())
                    continue;
                PlaceBy(batch, QPoint(int(whole.x()) + image.offset.x(), int(whole.y()) + image.offset.y()),
                        image.image);
            }
        }
    }
    flush();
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
    Flush();
    painter_.setPen(pen_);
    painter_.drawLine(current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

namespace {

// The two ends of a wide aliased stroke along an axis, as pictures: the pen's pixels opaque, the
// rest transparent, so that placing one gives exactly the pixels of stroking that end.
struct LineEnd {
    QImage image;
    QPoint offset; // from the line's end point to the picture's top-left corner
};

// The largest picture of a line end, and the most bytes of them kept: a pen as wide as a file may
// make it (a font's widest letter is the grid's scale) would want a picture of gigabytes. Ends of
// wider pens are stroked by the painter, which fills them within the device.
constexpr qint64 kMaxEndPixels = 1 << 18;
constexpr qint64 kKeptEndBytes = 8 << 20;

// The picture of an end of a pen of width w: length 2w along the line and a margin of w around it.
bool EndFitsPicture(int w) {
    return 8 * qint64(w) * w <= kMaxEndPixels;
}

const LineEnd& StrokedEnd(const QPen& pen, bool horizontal, bool start, int length) {
    struct Key {
        int width;
        QRgb colour;
        bool horizontal;
        bool start;
        int length;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return qHashMulti(0, k.width, k.colour, k.horizontal, k.start, k.length);
        }
    };
    struct Ends {
        std::unordered_map<Key, LineEnd, KeyHash> pictures;
        qint64 bytes = 0;
    };
    thread_local Ends ends;
    const Key key{pen.width(), pen.color().rgba(), horizontal, start, length};
    const auto it = ends.pictures.find(key);
    if (it != ends.pictures.end())
        return it->second;
    const int w = pen.width();
    // The piece from the end point inwards, in a picture with a margin of the pen's width.
    const QLine piece = horizontal ? (start ? QLine(0, 0, length, 0) : QLine(-length, 0, 0, 0))
                                   : (start ? QLine(0, 0, 0, length) : QLine(0, -length, 0, 0));
    const QRect box = QRect(piece.p1(), piece.p2()).normalized().adjusted(-w, -w, w, w);
    LineEnd end{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
    end.image.fill(Qt::transparent);
    QPainter painter(&end.image);
    painter.translate(-box.topLeft());
    painter.setPen(pen);
    painter.drawLine(piece);
    painter.end();
    return Kept(ends.pictures, ends.bytes, kKeptEndBytes, key, std::move(end));
}

} // namespace

void PainterSurface::DrawLines(const std::vector<PageLine>& lines) {
    if (lines.empty())
        return;
    painter_.setPen(pen_);
    current_ = QPoint(lines.back().x1, lines.back().y1);
    // A wide pen's stroke of a long line is costly to fill, in one path as in many. An aliased
    // horizontal or vertical stroke on whole pixels is a band of exactly the pen's width (from
    // the line less half the width, rounded down) with round ends: the band is filled as a
    // rectangle and each end is placed as a picture of its stroke, which gives the very pixels of
    // the whole stroke.
    const QTransform& m = painter_.combinedTransform();
    const int w = pen_.width();
    const bool bands = pixels_ && w >= 2 && !pen_.isCosmetic() && m.type() <= QTransform::TxTranslate &&
                       m.dx() == std::floor(m.dx()) && m.dy() == std::floor(m.dy()) &&
                       !painter_.testRenderHint(QPainter::Antialiasing) &&
                       painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
                       painter_.opacity() == 1.0;
    QList<QLine> strokes;
    const QColor colour = pen_.color();
    RasterBatch* batch = bands ? Batch() : nullptr;
    const int end = 2 * w; // the length of each end's picture along the line
    // A band's sides are worked out in int: only for lines well inside its range (a placement read
    // from a file can put an answer line at its very edge; Qt strokes such a line in floating point).
    constexpr int32_t kBandRange = INT32_MAX / 4;
    const auto inRange = [](int32_t v) { return v > -kBandRange && v < kBandRange; };
    for (const PageLine& l : lines) {
        const bool horizontal = l.y0 == l.y1;
        const bool vertical = l.x0 == l.x1;
        const int64_t length = horizontal ? std::abs(int64_t(l.x1) - l.x0) : std::abs(int64_t(l.y1) - l.y0);
        const bool banded =
            inRange(l.x0) && inRange(l.x1) && inRange(l.y0) && inRange(l.y1) && w < kBandRange;
        if (!bands || !banded || !(horizontal || vertical) || length <= 3 * end || !EndFitsPicture(w)) {
            strokes.append(QLine(l.x0, l.y0, l.x1, l.y1));
            continue;
        }
        const QPoint first =
            horizontal ? QPoint(std::min(l.x0, l.x1), l.y0) : QPoint(l.x0, std::min(l.y0, l.y1));
        const QPoint last =
            horizontal ? QPoint(std::max(l.x0, l.x1), l.y0) : QPoint(l.x0, std::max(l.y0, l.y1));
        if (horizontal)
            FillBy(batch, QRect(first.x() + end, first.y() - w / 2, last.x() - first.x() - 2 * end, w),
                   colour);
        else
            FillBy(batch, QRect(first.x() - w / 2, first.y() + end, w, last.y() - first.y() - 2 * end),
                   colour);
        // Each end placed before the next is made: making one may let the other go.
        const LineEnd& head = StrokedEnd(pen_, horizontal, true, end);
        PlaceBy(batch, first + head.offset, head.image);
        const LineEnd& tail = StrokedEnd(pen_, horizontal, false, end);
        PlaceBy(batch, last + tail.offset, tail.image);
    }
    if (!strokes.isEmpty())
        Flush();
    // One at a time: a single path of lines spread over the page costs more to fill.
    for (const QLine& line : strokes)
        painter_.drawLine(line);
}

void PainterSurface::FillRect(const PageRect& r, ColourRef colour) {
    FillBy(Batch(), QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(colour));
}

void PainterSurface::FrameRect(const PageRect& r) {
    Flush();
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(r.left, r.top, r.Width(), r.Height()));
}

PageRect PainterSurface::PaintBounds() const {
    QRectF area;
    bool bounded = false;
    if (painter_.hasClipping()) {
        area = painter_.clipBoundingRect();
        bounded = true;
    }
    const QPaintDevice* device = painter_.device();
    if (device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap)) {
        bool invertible = false;
        const QTransform toPage = painter_.combinedTransform().inverted(&invertible);
        if (invertible) {
            const QRectF image = toPage.mapRect(QRectF(0, 0, device->width(), device->height()));
            area = bounded ? area.intersected(image) : image;
            bounded = true;
        }
    }
    if (!bounded)
        return Everywhere;
    auto edge = [](qreal v) { return int32_t(std::clamp<qreal>(v, INT32_MIN / 2, INT32_MAX / 2)); };
    // A pixel more on every side, for what rounding to whole units moves.
    return PageRect{edge(std::floor(area.left())) - 1, edge(std::floor(area.top())) - 1,
                    edge(std::ceil(area.right())) + 1, edge(std::ceil(area.bottom())) + 1};
}
