// The PNG encoder's stream, read back by zlib (which also checks its checksum): every kind of
// picture comes back dot for dot, in whatever pieces its rows were added, across blocks and with
// rows longer than deflate's window; and pages are small while noise stays near its own size.
// The files around the stream are checked by pngcheck and Qt's reader in PageExportTest.
#include "page/PngRowEncoder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include <zlib.h>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
    std::function<QRgb(int x, int y)> dot;
    int piece; // rows given to each AddRows call (0: all at once)
};

QImage Make(const Picture& p) {
    QImage image(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            image.setPixel(x, y, p.dot(x, y));
    return image;
}

QByteArray Encode(const QImage& image, int piece) {
    PngRowEncoder encoder(image.width());
    QByteArray out;
    const int step = piece > 0 ? piece : image.height();
    for (int y = 0; y < image.height(); y += step) {
        encoder.AddRows(image.constScanLine(y), image.bytesPerLine(), std::min(step, image.height() - y));
        out += encoder.TakeBytes(); // taken in between, as the PNG writer does
    }
    encoder.Finish();
    return out + encoder.TakeBytes();
}

// The rows the stream holds, unfiltered, or an empty picture with the reason in a failure.
QImage Decode(const QByteArray& stream, int width, int height) {
    const size_t rowBytes = size_t(width) * 3 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(height) + 1); // one more, to see a longer stream
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    z.next_out = raw.data();
    z.avail_out = uInt(raw.size());
    const int result = inflate(&z, Z_FINISH);
    const size_t produced = raw.size() - z.avail_out;
    const uInt left = z.avail_in;
    inflateEnd(&z);
    EXPECT_EQ(result, Z_STREAM_END) << "zlib: " << (z.msg ? z.msg : "no message");
    EXPECT_EQ(produced, rowBytes * size_t(height));
    EXPECT_EQ(left, 0u) << "bytes after the stream's end";
    if (result != Z_STREAM_END || produced != rowBytes * size_t(height))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    std::vector<uint8_t> above(size_t(width) * 3, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = raw.data() + size_t(y) * rowBytes;
        EXPECT_EQ(row[0], 2) << "row " << y << " is filtered against the row above";
        for (size_t i = 0; i < above.size(); ++i)
            above[i] = uint8_t(above[i] + row[1 + i]);
        auto* dots = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            dots[x] = qRgb(above[size_t(3 * x)], above[size_t(3 * x + 1)], above[size_t(3 * x + 2)]);
    }
    return image;
}

QRgb Noise(int x, int y) {
    // The same dots every run, and each on its own.
    const uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u ^ 0x9E3779B9u;
    return qRgb(int(h >> 24), int((h >> 12) & 0xFF), int(h & 0xFF));
}

// One row whose bytes are 20 values seen 1, 1, 2, 3, 5, 8 ... times (as often as the Fibonacci
// numbers say), in a fixed shuffled order: a Huffman code of them is 19 bits deep, more than a
// deflate code may be, so the code lengths must be limited.
std::function<QRgb(int, int)> UnevenBytes(int& width) {
    std::vector<int> bytes;
    for (int value = 0, a = 1, b = 1; value < 20; ++value, b = a + b, a = b - a)
        bytes.insert(bytes.end(), size_t(a), 40 + 9 * value);
    uint32_t state = 12345;
    for (size_t i = bytes.size() - 1; i > 0; --i) {
        state = state * 1103515245u + 12345u;
        std::swap(bytes[i], bytes[(state >> 8) % (i + 1)]);
    }
    width = int(bytes.size() / 3);
    return [bytes](int x, int) {
        return qRgb(bytes[size_t(3 * x)], bytes[size_t(3 * x + 1)], bytes[size_t(3 * x + 2)]);
    };
}

} // namespace

TEST(PngRowEncoder, GivesBackEveryPictureDotForDot) {
    const QRgb yellow = qRgb(255, 255, 192);
    int unevenWidth = 0;
    const auto uneven = UnevenBytes(unevenWidth);
    const Picture pictures[] = {
        {"one white dot", 1, 1, [](int, int) { return qRgb(255, 255, 255); }, 0},
        {"a single column", 1, 300, [](int, int y) { return qRgb(y & 0xFF, 0, 255 - (y & 0xFF)); }, 7},
        {"flat white", 700, 90, [](int, int) { return qRgb(255, 255, 255); }, 1},
        // Squares and lines as a page has them: runs equal above, runs of one difference (a line
        // across a fill), single dots.
        {"a grid", 613, 211,
         [yellow](int x, int y) {
             if (x % 50 < 3 || y % 50 < 3)
                 return qRgb(0, 0, 0);
             if ((x / 50 + y / 50) % 3 == 0)
                 return qRgb(0, 0, 0);
             return (x * 7 + y * 3) % 97 == 0 ? qRgb(200, 30, 40) : yellow;
         },
         13},
        {"a gradient down and across", 257, 259,
         [](int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF); }, 0},
        // Every byte a literal: many blocks, and blocks that end inside a call.
        {"noise", 431, 173, Noise, 50},
        // Rows of 36,000 bytes, more than deflate's 32 KiB window.
        {"wide rows", 12000, 9,
         [](int x, int y) { return x % 1000 == y ? qRgb(1, 2, 3) : qRgb(250, 250, 250); }, 2},
        // Long runs of one non-zero difference: a colour change from row to row.
        {"bands of colour", 3000, 40, [](int, int y) { return qRgb(y * 6, 255 - y * 6, 77); }, 3},
        // Row y is runs of y + 1 equal dots, so that copies come in every length a run gives
        // (86 dots are one longest copy, 87 one longest and one shortest).
        {"runs of every length", 900, 200,
         [](int x, int y) { return (x / (y + 1)) % 2 ? qRgb(20, 40, y) : qRgb(230, 200, 255 - y); }, 17},
        {"bytes of very uneven counts", unevenWidth, 1, uneven, 0},
        // As wide as a picture may be: a flat row (one run of 96,000 bytes), noise, half of each.
        {"the widest rows", 32000, 3,
         [](int x, int y) { return y == 0 || (y == 2 && x < 16000) ? qRgb(9, 8, 7) : Noise(x, y); }, 1},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        const QImage image = Make(p);
        const QImage back = Decode(Encode(image, p.piece), p.width, p.height);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back, image);
    }
}

TEST(PngRowEncoder, PagesAreSmallAndNoiseStaysNearItsSize) {
    QImage flat(2000, 2000, QImage::Format_RGB32);
    flat.fill(Qt::white);
    const QByteArray small = Encode(flat, 0);
    EXPECT_LT(small.size(), 50000) << "12 MB of one colour";
    EXPECT_EQ(Decode(small, flat.width(), flat.height()), flat);

    const Picture noise{"noise", 600, 400, Noise, 0};
    const qsizetype raw = qsizetype(noise.width) * 3 * noise.height;
    const QByteArray noisy = Encode(Make(noise), 0);
    EXPECT_LT(noisy.size(), raw + raw / 50) << "at most 2 % above the raw dots";
    EXPECT_EQ(Decode(noisy, noise.width, noise.height), Make(noise));
}
