#pragma once
// Little-endian values read back from the bytes of a metafile or bitmap, for checking records.
#include <QByteArray>
#include <cstdint>

namespace LittleEndianReader {
inline uint16_t U16(const QByteArray& b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
inline uint32_t U32(const QByteArray& b, qsizetype at) {
    return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16;
}
inline int32_t I32(const QByteArray& b, qsizetype at) {
    return int32_t(U32(b, at));
}
inline int16_t I16(const QByteArray& b, qsizetype at) {
    return int16_t(U16(b, at));
}
} // namespace LittleEndianReader
