#include "page/PngRowEncoder.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <future>
#include <new>
#include <utility>

#include <zlib.h>

namespace {

// PNG's Up filter, the type byte before each row's differences.
constexpr uint8_t kUpFilter = 2;
// Filtered rows go to deflate in pieces of about this size.
constexpr qsizetype kFeedBytes = 64 * 1024;

// Writes row (red, green, blue a dot) less above, after the filter's type byte; gives the end.
uint8_t* FilterRow(const uint32_t* row, const uint32_t* above, int width, uint8_t* to) {
    *to++ = kUpFilter;
    for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        const uint32_t q = above[x];
        *to++ = uint8_t((p >> 16) - (q >> 16));
        *to++ = uint8_t((p >> 8) - (q >> 8));
        *to++ = uint8_t(p - q);
    }
    return to;
}

class Deflater {
public:
    Deflater() {
        // Raw deflate (no zlib header of its own): the pieces are joined into one stream.
        if (deflateInit2(&z_, 1, Z_DEFLATED, -15, 9, Z_RLE) != Z_OK)
            throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&z_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Deflates length bytes from data; with sync, ends the blocks so far on a byte.
    void Feed(const uint8_t* data, qsizetype length, bool sync, QByteArray& out) {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = uInt(length);
        const int flush = sync ? Z_SYNC_FLUSH : Z_NO_FLUSH;
        do {
            if (out.size() - used_ < 1024)
                out.resize(std::max<qsizetype>(out.size() * 2, 64 * 1024));
            z_.next_out = reinterpret_cast<Bytef*>(out.data() + used_);
            z_.avail_out = uInt(std::min<qsizetype>(out.size() - used_, 1 << 30));
            const uInt room = z_.avail_out;
            const int result = deflate(&z_, flush);
            used_ += room - z_.avail_out;
            if (result == Z_STREAM_ERROR)
                throw std::bad_alloc();
        } while (z_.avail_in > 0 || z_.avail_out == 0);
        if (sync)
            out.truncate(used_);
    }

private:
    z_stream z_{};
    qsizetype used_ = 0;
};

void PutBigEndian32(QByteArray& to, uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    to.append(bytes, 4);
}

} // namespace

PngRowEncoder::PngRowEncoder(int width) : width_(std::max(1, width)), above_(size_t(width_), 0) {
    // zlib's header: deflate with a 32 KiB window, the fastest level.
    bytes_.append("\x78\x01", 2);
}

PngRowEncoder::Piece PngRowEncoder::Deflate(const uchar* first, qsizetype stride, int count,
                                            const uint32_t* above, int width) {
    Piece piece;
    const qsizetype rowBytes = qsizetype(width) * 3 + 1;
    const int rowsAFeed = int(std::max<qsizetype>(1, kFeedBytes / rowBytes));
    std::vector<uint8_t> filtered(size_t(rowBytes) * size_t(std::min(rowsAFeed, count)));
    Deflater deflater;
    for (int y = 0; y < count;) {
        const int rows = std::min(rowsAFeed, count - y);
        uint8_t* to = filtered.data();
        for (int i = 0; i < rows; ++i, ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(first + stride * y);
            to = FilterRow(row, above, width, to);
            above = row;
        }
        const qsizetype length = to - filtered.data();
        piece.adler = uint32_t(adler32(piece.adler, filtered.data(), uInt(length)));
        piece.length += length;
        deflater.Feed(filtered.data(), length, y == count, piece.blocks);
    }
    return piece;
}

void PngRowEncoder::AddRows(const uchar* first, qsizetype stride, int count) {
    if (count <= 0)
        return;
    const qsizetype rowBytes = qsizetype(width_) * 3 + 1;
    const int fewestRows = int(std::max<qsizetype>(1, kPieceBytes / rowBytes));
    const int pieces =
        std::clamp(count / fewestRows, 1, std::clamp(QThread::idealThreadCount(), 1, kMostThreads));
    std::vector<std::future<Piece>> running;
    running.reserve(size_t(pieces));
    for (int k = 0; k < pieces; ++k) {
        const int top = int(qint64(count) * k / pieces);
        const int rows = int(qint64(count) * (k + 1) / pieces) - top;
        const uchar* start = first + stride * top;
        const uint32_t* above =
            top == 0 ? above_.data() : reinterpret_cast<const uint32_t*>(first + stride * (top - 1));
        // The first piece is deflated here; libstdc++ falls back to deferring a piece where no
        // thread can be started.
        const std::launch how = k == 0 ? std::launch::deferred : std::launch::async | std::launch::deferred;
        running.push_back(
            std::async(how, [=, width = width_] { return Deflate(start, stride, rows, above, width); }));
    }
    for (auto& r : running) {
        const Piece piece = r.get();
        adler_ = uint32_t(adler32_combine(adler_, piece.adler, z_off_t(piece.length)));
        bytes_ += piece.blocks;
    }
    std::memcpy(above_.data(), first + stride * (count - 1), size_t(width_) * 4);
}

void PngRowEncoder::Finish() {
    // An empty last block (fixed codes, nothing but its end), then the checksum.
    bytes_.append("\x03\x00", 2);
    PutBigEndian32(bytes_, adler_);
}

QByteArray PngRowEncoder::TakeBytes() {
    return std::exchange(bytes_, QByteArray());
}
