/*
 * Turns drawing calls into Windows metafile records gathered in records_, then puts the headers in
 * front of them. Each record passes through Record, which writes its size and remembers the
 * largest, and coordinates pass through Word, which fits them to 16 bits and notes when one did
 * not fit. FinishRecording comes last, because the header states the total size, the handle table
 * size and the largest record. SetPlaceableHeader has to be called before it to have an effect.
 */
#include "page/WmfSurface.h"

#include "page/LittleEndian.h"

#include <algorithm>
#include <limits>

namespace {
// Function numbers of the records written here.
constexpr uint16_t kEof = 0x0000;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetMapMode = 0x0103;
constexpr uint16_t kSetTextColor = 0x0209;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kSetViewportExt = 0x020E;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kTextOut = 0x0521;
constexpr uint16_t kCreatePenIndirect = 0x02FA;
constexpr uint16_t kCreateFontIndirect = 0x02FB;
constexpr uint16_t kCreateBrushIndirect = 0x02FC;

// Five 16-bit fields and two 32-bit ones, as FinishRecording writes them: 5 + 2 * 2 = 9 words.
constexpr int kHeaderWords = 9;

using LittleEndian::Put16;
using LittleEndian::Put32;
} // namespace

WmfSurface::WmfSurface(const Reference& reference) : MetafileSurface(reference, 0) {}

// A value out of range is clamped and sets overflowed_ instead of wrapping to the other side of
// the picture: 40000 becomes 32767, where a plain cast would give -25536.
uint16_t WmfSurface::Word(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
        overflowed_ = true;
        v = std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    }
    return uint16_t(int16_t(v));
}

void WmfSurface::Record(uint16_t function, const QByteArray& params) {
    // Sizes count 16-bit words, including two for the size itself and one for the function. Five
    // bytes of parameters give 3 + 3 = 6 words, the last byte being the padding added below; no
    // parameters give 3.
    const uint32_t words = 3 + uint32_t(params.size() + 1) / 2;
    Put32(records_, words);
    Put16(records_, function);
    records_.append(params);
    if (params.size() % 2)
        records_.append('\0');
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

// The point and size records hold y before x.
void WmfSurface::RecordPoint(uint16_t function, int32_t x, int32_t y) {
    QByteArray p;
    Put16(p, Word(y));
    Put16(p, Word(x));
    Record(function, p);
}

void WmfSurface::RecordMapMode(int mode) {
    QByteArray p;
    Put16(p, uint16_t(mode));
    Record(kSetMapMode, p);
}

void WmfSurface::RecordWindowOrg(int32_t x, int32_t y) {
    RecordPoint(kSetWindowOrg, x, y);
}

void WmfSurface::RecordWindowExt(int32_t cx, int32_t cy) {
    RecordPoint(kSetWindowExt, cx, cy);
}

void WmfSurface::RecordViewportExt(int32_t cx, int32_t cy) {
    RecordPoint(kSetViewportExt, cx, cy);
}

// The handle is not written, since the format has no field for it: a player puts each new object
// in the lowest free slot of its table. The numbers given to RecordSelect and RecordDelete must
// follow the same rule.
void WmfSurface::RecordCreateFont(int, const FontRecord& f) {
    QByteArray p;
    Put16(p, Word(f.height));
    Put16(p, Word(f.width));
    Put16(p, Word(f.escapement));
    Put16(p, Word(f.orientation));
    Put16(p, Word(f.weight));
    for (uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                      f.quality, f.pitchAndFamily})
        p.append(char(b));
    QByteArray face = f.FaceName();
    // The face field is written at its full size, so a shorter name is filled up with zeros.
    face.resize(FontRecord::kFaceSize, '\0');
    p.append(face);
    Record(kCreateFontIndirect, p);
}

void WmfSurface::RecordCreatePen(int, const LogPen& pen) {
    QByteArray p;
    Put16(p, uint16_t(pen.style));
    Put16(p, Word(pen.width)); // the width is a point; its y is unused
    Put16(p, 0);
    Put32(p, pen.colour);
    Record(kCreatePenIndirect, p);
}

void WmfSurface::RecordCreateBrush(int, const LogBrush& brush) {
    QByteArray p;
    Put16(p, uint16_t(brush.style));
    Put32(p, brush.colour);
    Put16(p, 0); // hatch
    Record(kCreateBrushIndirect, p);
}

void WmfSurface::RecordSelect(int handle) {
    QByteArray p;
    Put16(p, uint16_t(handle));
    Record(kSelectObject, p);
}

void WmfSurface::RecordDelete(int handle) {
    QByteArray p;
    Put16(p, uint16_t(handle));
    Record(kDeleteObject, p);
}

void WmfSurface::RecordTextColour(ColourRef colour) {
    QByteArray p;
    Put32(p, colour);
    Record(kSetTextColor, p);
}

void WmfSurface::RecordBkMode(int mode) {
    QByteArray p;
    Put16(p, uint16_t(mode));
    Record(kSetBkMode, p);
}

// This record has no field for character advances or a rectangle, so both arguments are left out.
void WmfSurface::RecordText(int32_t x, int32_t y, const QByteArray& text, const std::vector<int32_t>&,
                            const PageRect&) {
    // The length is a 16-bit count; no page text comes near it, but a record must never lie.
    const QByteArray s = text.left(std::numeric_limits<int16_t>::max());
    QByteArray p;
    // The count excludes the padding byte: "Hello" is stored as 5, five letters, a zero, then y
    // and x, which is 12 bytes of parameters and a record of 9 words.
    Put16(p, uint16_t(s.size()));
    p.append(s);
    if (s.size() % 2)
        p.append('\0');
    Put16(p, Word(y));
    Put16(p, Word(x));
    Record(kTextOut, p);
}

void WmfSurface::RecordMoveTo(int32_t x, int32_t y) {
    RecordPoint(kMoveTo, x, y);
}

void WmfSurface::RecordLineTo(int32_t x, int32_t y) {
    RecordPoint(kLineTo, x, y);
}

// The sides are stored in reverse order, bottom first and left last.
void WmfSurface::RecordRectangle(const PageRect& r) {
    QByteArray p;
    Put16(p, Word(r.bottom));
    Put16(p, Word(r.right));
    Put16(p, Word(r.top));
    Put16(p, Word(r.left));
    Record(kRectangle, p);
}

void WmfSurface::SetPlaceableHeader(const PageRect& bounds, int unitsPerInch) {
    placeable_ = true;
    placeableBounds_ = bounds;
    // The header keeps this in an unsigned word, and zero units per inch would give the picture no
    // size.
    unitsPerInch_ = std::clamp(unitsPerInch, 1, 0xFFFF);
}

QByteArray WmfSurface::FinishRecording() {
    // The end record has to be in records_ before the sizes below are taken. Each call appends
    // another one, so call this once.
    Record(kEof, {});
    QByteArray file;
    if (placeable_) {
        Put32(file, kPlaceableKey);
        Put16(file, 0); // no handle: the file stands alone
        // These calls can still set overflowed_, so the flag is final only after this method.
        Put16(file, Word(placeableBounds_.left));
        Put16(file, Word(placeableBounds_.top));
        Put16(file, Word(placeableBounds_.right));
        Put16(file, Word(placeableBounds_.bottom));
        Put16(file, uint16_t(unitsPerInch_));
        Put32(file, 0); // reserved
        // The checksum: the ten words before it, exclusive-or'ed.
        uint16_t sum = 0;
        // Twenty bytes come before the checksum: key 4, handle 2, bounds 8, units 2, reserved 4.
        // Each word is put together low byte first, and the uint8_t casts keep bytes above 127
        // from being sign-extended into the high half.
        for (int i = 0; i < 20; i += 2)
            sum ^= uint16_t(uint8_t(file[i]) | uint8_t(file[i + 1]) << 8);
        Put16(file, sum);
    }
    Put16(file, 1);            // a metafile kept in memory, copied to the file as it stands
    Put16(file, kHeaderWords); // header size in words
    Put16(file, 0x0300);       // version with device-independent bitmaps
    // The size leaves out the placeable header, which stands before the metafile proper. With 100
    // bytes of records it is 9 + 50 = 59 words; the division is exact because Record pads to whole
    // words.
    Put32(file, uint32_t(kHeaderWords + records_.size() / 2));
    Put16(file, uint16_t(std::min(HandleTableSize(), 0xFFFF)));
    Put32(file, maxRecordWords_);
    Put16(file, 0); // no parameters
    file.append(records_);
    return file;
}
