#pragma once
// A font description in the 60-byte logical-font layout that both editor file formats store raw.
// The height is kept in points (negative: character height, positive: cell height); whoever
// hands the record to a device converts it with PointsToDevice.
#include <QByteArray>
#include <array>
#include <cstdint>

struct FontRecord {
    static constexpr int kSize = 60;
    static constexpr int kFaceSize = 32;
    // The largest height or width, in device units, that every surface realises: the font record
    // of a Windows metafile holds them in 16 bits. No real page comes near it (at 600 dots per
    // inch it is a letter over a metre high).
    static constexpr int32_t kMaxDeviceSize = 32767;
    static constexpr int32_t kMaxWeight = 1000; // the heaviest weight a font engine knows

    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0; // 0 default, 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, kFaceSize> faceName{}; // NUL-terminated; every byte is kept as read

    // 10-point Arial: height -10, outline precision, proof quality, variable pitch sans serif.
    static FontRecord Default();

    QByteArray ToBytes() const;
    // Exactly kSize bytes; a shorter array yields the default record.
    static FontRecord FromBytes(const QByteArray& bytes);

    QByteArray FaceName() const;
    void SetFaceName(const QByteArray& name); // cut to 31 characters, rest of the buffer zeroed

    // -round(-height * dpi / 72) and back, rounded to nearest like a multiply-then-divide; a
    // result beyond 32 bits saturates.
    static int32_t PointsToDevice(int32_t height, int dpi);
    static int32_t DeviceToPoints(int32_t height, int dpi);
    // A copy for a surface of dpi dots per inch: its height in device units, and every value
    // within what the surfaces realise (height and width at most kMaxDeviceSize either way, angles
    // within one turn, weight 0 to kMaxWeight). The record itself is never changed.
    FontRecord Realised(int dpi) const;

    bool operator==(const FontRecord&) const = default;
};

// v held to the range of a 32-bit value.
int32_t Saturated(int64_t v);

// a * b / c rounded to nearest, half away from zero, saturated to 32 bits; 0 when c is 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
