/*
 * Writes each piece of a PNG as a length, a type, the data and a CRC straight to the device,
 * keeping nothing between calls. The caller provides the order: WriteHeader first, WriteData for
 * the pieces of the stream in turn, then WriteEnd. After a false return, whatever was already
 * written stays on the device.
 */
#include "page/PngWriter.h"

#include <QIODevice>

#include <zlib.h>

namespace {
void PutBig32(QByteArray& b, uint32_t v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    b.append(bytes, 4);
}
} // namespace

bool PngWriter::WriteChunk(const char type[4], const char* data, qsizetype length) {
    QByteArray head;
    PutBig32(head, uint32_t(length));
    head.append(type, 4);
    // The CRC covers the type and the data but not the length, so it starts with the four type
    // bytes.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // zlib's crc32 answers a null buffer with 0, so calling it for IEND would lose the sum over
    // the type.
    if (length > 0)
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(length));
    QByteArray tail;
    PutBig32(tail, uint32_t(crc));
    return out_.write(head) == head.size() && (length == 0 || out_.write(data, length) == length) &&
           out_.write(tail) == tail.size();
}

bool PngWriter::WriteHeader(QSize size, uint32_t dotsPerMeter) {
    static const char signature[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', char(0x1A), '\n'};
    if (out_.write(signature, 8) != 8)
        return false;
    QByteArray header;
    PutBig32(header, uint32_t(size.width()));
    PutBig32(header, uint32_t(size.height()));
    header.append(char(8)); // bits a sample
    header.append(char(2)); // red, green and blue
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering, a filter type a row
    header.append(char(0)); // no interlacing
    QByteArray resolution;
    PutBig32(resolution, dotsPerMeter);
    PutBig32(resolution, dotsPerMeter);
    resolution.append(char(1)); // dots per metre
    return WriteChunk("IHDR", header.constData(), header.size()) &&
           WriteChunk("pHYs", resolution.constData(), resolution.size());
}

bool PngWriter::WriteData(const QByteArray& data) {
    // The stream may be cut anywhere, as readers join the IDAT data: 40,000,000 bytes go as two
    // chunks of 16,777,216 and one of 6,445,568.
    for (qsizetype at = 0; at < data.size(); at += kMaxChunk)
        if (!WriteChunk("IDAT", data.constData() + at, std::min(kMaxChunk, data.size() - at)))
            return false;
    return true;
}

bool PngWriter::WriteEnd() {
    return WriteChunk("IEND", nullptr, 0);
}
