#include "page/RasterBatch.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The bytes of image a band of rows holds: what stays in a processor's own cache.
constexpr qsizetype kBandBytes = 128 << 10;

bool Suits(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (!painter.isActive() || !device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform& m = painter.combinedTransform();
    return m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) &&
           m.dy() == std::floor(m.dy()) && std::abs(m.dx()) < 1e9 && std::abs(m.dy()) < 1e9 &&
           !painter.testRenderHint(QPainter::Antialiasing) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
           (!painter.hasClipping() || painter.clipRegion().rectCount() <= 1);
}

// x * a / 255 for each byte of x, rounded as Qt's BYTE_MUL rounds.
inline uint32_t ByteMul(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// The part of a rectangle of 64-bit sides within area, as a QRect (empty when none).
QRect Within(int64_t left, int64_t top, int64_t right, int64_t bottom, const QRect& area) {
    left = std::max<int64_t>(left, area.left());
    top = std::max<int64_t>(top, area.top());
    right = std::min<int64_t>(right, int64_t(area.right()) + 1);
    bottom = std::min<int64_t>(bottom, int64_t(area.bottom()) + 1);
    if (left >= right || top >= bottom)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Rows of a fill. Most of a page's fills are the narrow bands of upright lines, a pixel or two
// wide and hundreds of rows high: those are stored pixel by pixel, with no call per row.
inline void FillRows(uchar* row, qsizetype stride, int rows, int width, uint32_t colour) {
    auto narrow = [&](auto columns) {
        for (int y = 0; y < rows; ++y, row += stride)
            for (int i = 0; i < decltype(columns)::value; ++i)
                reinterpret_cast<uint32_t*>(row)[i] = colour;
    };
    switch (width) {
    case 1:
        return narrow(std::integral_constant<int, 1>());
    case 2:
        return narrow(std::integral_constant<int, 2>());
    case 3:
        return narrow(std::integral_constant<int, 3>());
    case 4:
        return narrow(std::integral_constant<int, 4>());
    default:
        for (int y = 0; y < rows; ++y, row += stride)
            std::fill_n(reinterpret_cast<uint32_t*>(row), width, colour);
    }
}

#if defined(__SSE2__)
// Four premultiplied pixels over four pixels, as Qt blends them.
inline __m128i Over(__m128i src, __m128i dst) {
    const __m128i alpha = _mm_set1_epi32(int(0xff000000));
    const __m128i evenBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    // 255 - alpha of each source pixel, in both 16-bit halves of its pixel.
    __m128i inverse = _mm_srli_epi32(_mm_andnot_si128(src, alpha), 24);
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(dst, evenBytes), inverse);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dst, 8), inverse);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(evenBytes, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    return _mm_add_epi8(src, _mm_or_si128(rb, ag));
}
#endif

// One row of a picture over the image. Glyph pictures are a few pixels wide, so the row is done
// here in the loop that walks the picture's rows.
[[gnu::always_inline]] inline void Blend(uint32_t* row, const uint32_t* source, int count) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: none of them showing (alpha 0) is skipped, all opaque are copied.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xff000000));
    for (; i + 4 <= count; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i srcAlpha = _mm_and_si128(src, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(srcAlpha, zero)) == 0xffff)
            continue;
        auto* at = reinterpret_cast<__m128i*>(row + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(srcAlpha, alpha)) == 0xffff) {
            _mm_storeu_si128(at, src);
            continue;
        }
        _mm_storeu_si128(at, Over(src, _mm_loadu_si128(at)));
    }
    // The last one to three pixels through the same blend, padded with pixels that show nothing.
    if (const int rest = count - i; rest > 0) {
        // (Pixel by pixel: a loop here would become a call of memcpy.)
        alignas(16) uint32_t s[4] = {0, 0, 0, 0};
        alignas(16) uint32_t d[4] = {0, 0, 0, 0};
        switch (rest) {
        case 3:
            s[2] = source[i + 2];
            d[2] = row[i + 2];
            [[fallthrough]];
        case 2:
            s[1] = source[i + 1];
            d[1] = row[i + 1];
            [[fallthrough]];
        default:
            s[0] = source[i];
            d[0] = row[i];
        }
        const __m128i src = _mm_load_si128(reinterpret_cast<const __m128i*>(s));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alpha), zero)) == 0xffff)
            return;
        _mm_store_si128(reinterpret_cast<__m128i*>(d),
                        Over(src, _mm_load_si128(reinterpret_cast<const __m128i*>(d))));
        switch (rest) {
        case 3:
            row[i + 2] = d[2];
            [[fallthrough]];
        case 2:
            row[i + 1] = d[1];
            [[fallthrough]];
        default:
            row[i] = d[0];
        }
    }
#else
    for (; i < count; ++i) {
        const uint32_t s = source[i];
        const uint32_t a = s >> 24;
        if (a == 0)
            continue;
        row[i] = a == 255 ? s : s + ByteMul(row[i], 255 - a);
    }
#endif
}
} // namespace

RasterBatch::State RasterBatch::StateOf(const QPainter& painter) {
    State s;
    s.device = painter.device();
    const QTransform& m = painter.combinedTransform();
    s.shift = QPoint(int(m.dx()), int(m.dy()));
    s.clipped = painter.hasClipping();
    if (s.clipped)
        s.clip = painter.clipRegion();
    return s;
}

RasterBatch::RasterBatch(const QPainter& painter) {
    if (!Suits(painter))
        return;
    state_ = StateOf(painter);
    auto* image = static_cast<QImage*>(painter.device());
    area_ = image->rect();
    if (state_.clipped)
        area_ &= state_.clip.boundingRect().translated(state_.shift);
    // The painter has the image detached for itself: this is the very buffer it paints in.
    bits_ = image->bits();
    stride_ = image->bytesPerLine();
}

bool RasterBatch::Matches(const QPainter& painter) const {
    return Usable() && Suits(painter) && StateOf(painter) == state_;
}

void RasterBatch::Add(const Op& op) {
    if (op.box.isEmpty())
        return;
    if (ops_.empty()) {
        top_ = op.box.top();
        bottom_ = op.box.bottom() + 1;
    } else {
        top_ = std::min(top_, op.box.top());
        bottom_ = std::max(bottom_, op.box.bottom() + 1);
    }
    ops_.push_back(op);
}

bool RasterBatch::Fill(const QRect& r, QRgb opaque) {
    if (qAlpha(opaque) != 255 || r.width() <= 0 || r.height() <= 0)
        return false;
    const int64_t left = int64_t(r.left()) + state_.shift.x();
    const int64_t top = int64_t(r.top()) + state_.shift.y();
    Op op;
    op.box = Within(left, top, left + r.width(), top + r.height(), area_);
    op.colour = opaque;
    Add(op);
    return true;
}

bool RasterBatch::Picture(const QPoint& at, const QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const int64_t left = int64_t(at.x()) + state_.shift.x();
    const int64_t top = int64_t(at.y()) + state_.shift.y();
    Op op;
    op.box = Within(left, top, left + picture.width(), top + picture.height(), area_);
    if (op.box.isEmpty())
        return true;
    op.origin = QPoint(int(left), int(top)); // within a picture's size of the box, so in range
    op.picture = int(pictures_.size());
    pictures_.push_back(picture);
    Add(op);
    return true;
}

void RasterBatch::Flush() {
    if (ops_.empty())
        return;
    // The ops of each band of rows, in the order they came (a counting sort by band).
    const int bandRows = int(std::clamp<qsizetype>(kBandBytes / std::max<qsizetype>(stride_, 1), 4, 256));
    const int bands = (bottom_ - top_ + bandRows - 1) / bandRows;
    std::vector<int> starts(size_t(bands) + 1, 0);
    auto firstBand = [&](const Op& op) { return (op.box.top() - top_) / bandRows; };
    auto lastBand = [&](const Op& op) { return (op.box.bottom() - top_) / bandRows; };
    for (const Op& op : ops_)
        for (int b = firstBand(op); b <= lastBand(op); ++b)
            ++starts[size_t(b) + 1];
    for (int b = 0; b < bands; ++b)
        starts[size_t(b) + 1] += starts[size_t(b)];
    std::vector<int> members(size_t(starts.back()));
    std::vector<int> fillAt(starts.begin(), starts.end() - 1);
    for (int i = 0; i < int(ops_.size()); ++i)
        for (int b = firstBand(ops_[size_t(i)]); b <= lastBand(ops_[size_t(i)]); ++b)
            members[size_t(fillAt[size_t(b)]++)] = i;

    std::vector<const uchar*> sources(pictures_.size());
    std::vector<qsizetype> sourceStrides(pictures_.size());
    for (size_t p = 0; p < pictures_.size(); ++p) {
        sources[p] = pictures_[p].constBits();
        sourceStrides[p] = pictures_[p].bytesPerLine();
    }

    // Band by band, each op's rows within the band in the order the ops came: every pixel gets
    // its ops in their order, and the band stays in the cache while they are put on.
    for (int b = 0; b < bands; ++b) {
        const int rowsTop = top_ + b * bandRows;
        const int rowsBottom = std::min(bottom_, rowsTop + bandRows);
        for (int m = starts[size_t(b)]; m < starts[size_t(b) + 1]; ++m) {
            const Op& op = ops_[size_t(members[size_t(m)])];
            const int x = op.box.left();
            const int width = op.box.width();
            const int from = std::max(rowsTop, op.box.top());
            const int to = std::min(rowsBottom, op.box.bottom() + 1);
            uchar* row = bits_ + from * stride_ + x * 4;
            if (op.picture < 0) {
                FillRows(row, stride_, to - from, width, op.colour);
                continue;
            }
            const qsizetype sourceStride = sourceStrides[size_t(op.picture)];
            const uchar* source =
                sources[size_t(op.picture)] + (from - op.origin.y()) * sourceStride + (x - op.origin.x()) * 4;
            for (int y = from; y < to; ++y, row += stride_, source += sourceStride)
                Blend(reinterpret_cast<uint32_t*>(row), reinterpret_cast<const uint32_t*>(source), width);
        }
    }
    ops_.clear();
    pictures_.clear();
}
