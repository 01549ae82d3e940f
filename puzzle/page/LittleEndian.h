#pragma once
// Little-endian values appended to a byte array, as the metafile and bitmap formats lay them out.
#include <QByteArray>
#include <cstdint>

namespace LittleEndian {
inline void Put16(QByteArray& b, uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
inline void Put32(QByteArray& b, uint32_t v) {
    Put16(b, uint16_t(v & 0xFFFF));
    Put16(b, uint16_t(v >> 16));
}
} // namespace LittleEndian
