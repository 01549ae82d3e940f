#include "page/FontRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

int32_t Saturated(int64_t v) {
    return int32_t(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0)
        return 0;
    // |a * b| < 2^62 and |c| <= 2^31: every step fits 64 bits, whatever the values read from a file.
    const int64_t p = int64_t(a) * int64_t(b);
    const bool negative = (p < 0) != (c < 0);
    const int64_t ap = std::llabs(p);
    const int64_t ac = std::llabs(int64_t(c));
    const int64_t q = (ap + ac / 2) / ac;
    return Saturated(negative ? -q : q);
}

FontRecord FontRecord::Default() {
    FontRecord f;
    f.height = -10;
    f.outPrecision = 4;
    f.clipPrecision = 0;
    f.quality = 2;
    f.pitchAndFamily = 0x22;
    f.SetFaceName("Arial");
    return f;
}

namespace {
void Put32(char* p, int32_t v) {
    const auto u = uint32_t(v);
    p[0] = char(u & 0xFF);
    p[1] = char((u >> 8) & 0xFF);
    p[2] = char((u >> 16) & 0xFF);
    p[3] = char((u >> 24) & 0xFF);
}
int32_t Get32(const char* p) {
    return int32_t(uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
                   uint32_t(uint8_t(p[3])) << 24);
}
} // namespace

QByteArray FontRecord::ToBytes() const {
    QByteArray b(kSize, '\0');
    char* p = b.data();
    Put32(p + 0, height);
    Put32(p + 4, width);
    Put32(p + 8, escapement);
    Put32(p + 12, orientation);
    Put32(p + 16, weight);
    p[20] = char(italic);
    p[21] = char(underline);
    p[22] = char(strikeOut);
    p[23] = char(charSet);
    p[24] = char(outPrecision);
    p[25] = char(clipPrecision);
    p[26] = char(quality);
    p[27] = char(pitchAndFamily);
    std::memcpy(p + 28, faceName.data(), kFaceSize);
    return b;
}

FontRecord FontRecord::FromBytes(const QByteArray& bytes) {
    if (bytes.size() < kSize)
        return Default();
    const char* p = bytes.constData();
    FontRecord f;
    f.height = Get32(p + 0);
    f.width = Get32(p + 4);
    f.escapement = Get32(p + 8);
    f.orientation = Get32(p + 12);
    f.weight = Get32(p + 16);
    f.italic = uint8_t(p[20]);
    f.underline = uint8_t(p[21]);
    f.strikeOut = uint8_t(p[22]);
    f.charSet = uint8_t(p[23]);
    f.outPrecision = uint8_t(p[24]);
    f.clipPrecision = uint8_t(p[25]);
    f.quality = uint8_t(p[26]);
    f.pitchAndFamily = uint8_t(p[27]);
    std::memcpy(f.faceName.data(), p + 28, kFaceSize);
    return f;
}

QByteArray FontRecord::FaceName() const {
    return QByteArray(faceName.data(), int(strnlen(faceName.data(), kFaceSize)));
}

void FontRecord::SetFaceName(const QByteArray& name) {
    faceName.fill('\0');
    std::memcpy(faceName.data(), name.constData(), std::min<size_t>(size_t(name.size()), kFaceSize - 1));
}

// The negations are taken in 64 bits (a height of INT32_MIN has no 32-bit negative), and MulDiv
// saturates, so its negative is a 32-bit value again.
int32_t FontRecord::PointsToDevice(int32_t h, int dpi) {
    return Saturated(-int64_t(MulDiv(Saturated(-int64_t(h)), dpi, 72)));
}

int32_t FontRecord::DeviceToPoints(int32_t h, int dpi) {
    return Saturated(-int64_t(MulDiv(Saturated(-int64_t(h)), 72, dpi)));
}

FontRecord FontRecord::Realised(int dpi) const {
    FontRecord f = *this;
    // A record read from a file may hold any 32-bit values; a surface gets only what it can realise.
    f.height = std::clamp(PointsToDevice(height, dpi), -kMaxDeviceSize, kMaxDeviceSize);
    f.width = std::clamp(width, -kMaxDeviceSize, kMaxDeviceSize);
    // Tenths of a degree: the same angle within one turn.
    f.escapement = escapement % 3600;
    f.orientation = orientation % 3600;
    f.weight = std::clamp(weight, 0, kMaxWeight);
    return f;
}
