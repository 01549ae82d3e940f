#pragma once
// The chunks of a PNG file around image data made elsewhere (PngRowEncoder): the signature, the
// header of an 8-bit RGB picture without interlacing, its resolution, the data in IDAT chunks
// and the end. Every write is checked; a false return means the device took less than it was
// given.
#include <QByteArray>
#include <QSize>
#include <cstdint>

class QIODevice;

class PngWriter {
public:
    explicit PngWriter(QIODevice& out) : out_(out) {}

    // The signature, IHDR and pHYs (dots per metre, the same both ways).
    bool WriteHeader(QSize size, uint32_t dotsPerMeter);
    // data (a piece of the zlib stream) as an IDAT chunk; nothing for no data.
    bool WriteData(const QByteArray& data);
    bool WriteEnd();

    // The most one chunk carries; longer data goes in several.
    static constexpr qsizetype kMaxChunk = 1 << 24;

private:
    bool WriteChunk(const char type[4], const char* data, qsizetype length);

    QIODevice& out_;
};
