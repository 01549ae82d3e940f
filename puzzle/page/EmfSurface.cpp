/*
 * Turns drawing calls into enhanced metafile records, collected in one growing byte buffer, and
 * puts the header in front of them at the end. The recording methods pack their parameters in the
 * order the format lays down and hand them to Record, which adds type and size and keeps the
 * count. FinishRecording appends the closing record and only then builds the header, because the
 * total size, the record count and the bounds are not known earlier. It adds to the same buffer,
 * so it belongs after the last drawing call and once per recording.
 */
#include "page/EmfSurface.h"

#include "page/LittleEndian.h"

#include <QString>
#include <cmath>
#include <cstring>

namespace {
constexpr uint32_t kHeader = 1;
constexpr uint32_t kSetWindowExtEx = 9;
constexpr uint32_t kSetWindowOrgEx = 10;
constexpr uint32_t kSetViewportExtEx = 11;
constexpr uint32_t kEof = 14;
constexpr uint32_t kSetMapMode = 17;
constexpr uint32_t kSetBkMode = 18;
constexpr uint32_t kSetTextColor = 24;
constexpr uint32_t kMoveToEx = 27;
constexpr uint32_t kSelectObject = 37;
constexpr uint32_t kCreatePen = 38;
constexpr uint32_t kCreateBrushIndirect = 39;
constexpr uint32_t kDeleteObject = 40;
constexpr uint32_t kRectangle = 43;
constexpr uint32_t kLineTo = 54;
constexpr uint32_t kExtCreateFontIndirectW = 82;
constexpr uint32_t kExtTextOutW = 84;

// Written low byte first, this gives the bytes 20 45 4D 46, which read " EMF" in the file.
constexpr uint32_t kSignature = 0x464D4520; // " EMF"
constexpr uint32_t kVersion = 0x00010000;
constexpr uint32_t kHeaderSize = 108; // with the pixel format and micrometre fields
constexpr uint32_t kGmCompatible = 1;

// Stock objects: the hollow brush, and those put back before the page's own objects are deleted.
constexpr uint32_t kStockWhiteBrush = 0x80000000;
// The high bit marks a stock object, so these values cannot be mistaken for an index into the
// file's own handle table.
constexpr uint32_t kStockNullBrush = 0x80000005;
constexpr uint32_t kStockBlackPen = 0x80000007;
constexpr uint32_t kStockSystemFont = 0x8000000D;

using LittleEndian::Put16;
using LittleEndian::Put32;
// The cast keeps the bit pattern, so -1 goes out as four FF bytes.
void PutI32(QByteArray& b, int32_t v) {
    Put32(b, uint32_t(v));
}
void PutFloat(QByteArray& b, float f) {
    uint32_t u;
    // Copying the bytes takes the float's bit pattern without the undefined behaviour of reading
    // it through a pointer of another type.
    std::memcpy(&u, &f, sizeof u);
    Put32(b, u);
}
// An inclusive box, as the format keeps rectangles of what was drawn.
void PutInclusive(QByteArray& b, const PageRect& r) {
    PutI32(b, r.left);
    PutI32(b, r.top);
    // A box from 0 to 100 is stored as 0 to 99, and the all-zero box as 0, 0, -1, -1, which is how
    // the format says empty.
    PutI32(b, r.right - 1);
    PutI32(b, r.bottom - 1);
}
} // namespace

EmfSurface::EmfSurface(const Reference& reference) : MetafileSurface(reference, 1) {}

void EmfSurface::SetPictureBounds(const PageRect& bounds) {
    // Kept as a flag of its own, so that a box once given wins over the drawn bounds even when it
    // is empty. Nothing is recorded here; the box is read in FinishRecording.
    pictureBoundsSet_ = true;
    pictureBounds_ = bounds;
}

void EmfSurface::Record(uint32_t type, const QByteArray& params) {
    // Works on a copy because the padding changes it. Five parameter bytes, for example, grow to
    // eight, and the size stored is 16 with the type and size fields counted in. Players step from
    // record to record by that size, so it must match the bytes appended.
    QByteArray p = params;
    while (p.size() % 4)
        p.append('\0');
    Put32(records_, type);
    Put32(records_, uint32_t(8 + p.size()));
    records_.append(p);
    ++recordCount_;
}

void EmfSurface::RecordMapMode(int mode) {
    QByteArray p;
    Put32(p, uint32_t(mode));
    Record(kSetMapMode, p);
}

void EmfSurface::RecordWindowOrg(int32_t x, int32_t y) {
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(kSetWindowOrgEx, p);
}

void EmfSurface::RecordWindowExt(int32_t cx, int32_t cy) {
    QByteArray p;
    PutI32(p, cx);
    PutI32(p, cy);
    Record(kSetWindowExtEx, p);
}

void EmfSurface::RecordViewportExt(int32_t cx, int32_t cy) {
    QByteArray p;
    PutI32(p, cx);
    PutI32(p, cy);
    Record(kSetViewportExtEx, p);
}

void EmfSurface::RecordCreateFont(int handle, const FontRecord& f) {
    QByteArray p;
    Put32(p, uint32_t(handle));
    PutI32(p, f.height);
    PutI32(p, f.width);
    PutI32(p, f.escapement);
    PutI32(p, f.orientation);
    PutI32(p, f.weight);
    // These eight single bytes must keep the order of the Windows LOGFONT structure, between the
    // five 32-bit values and the face name.
    for (uint8_t b : {f.italic, f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                      f.quality, f.pitchAndFamily})
        p.append(char(b));
    const QString face = QString::fromLatin1(f.FaceName());
    // The name field has a fixed width in 16-bit characters: a shorter name is filled up with
    // zeros, which also end it.
    for (int i = 0; i < FontRecord::kFaceSize; ++i)
        Put16(p, i < face.size() ? face.at(i).unicode() : 0);
    Record(kExtCreateFontIndirectW, p);
}

void EmfSurface::RecordCreatePen(int handle, const LogPen& pen) {
    QByteArray p;
    Put32(p, uint32_t(handle));
    Put32(p, pen.style);
    PutI32(p, pen.width);
    // The format stores the pen width as a point of which only x counts, so y is zero.
    PutI32(p, 0);
    Put32(p, pen.colour);
    Record(kCreatePen, p);
}

void EmfSurface::RecordCreateBrush(int handle, const LogBrush& brush) {
    QByteArray p;
    Put32(p, uint32_t(handle));
    Put32(p, brush.style);
    Put32(p, brush.colour);
    Put32(p, 0); // hatch
    Record(kCreateBrushIndirect, p);
}

void EmfSurface::RecordSelect(int handle) {
    QByteArray p;
    Put32(p, uint32_t(handle));
    Record(kSelectObject, p);
}

void EmfSurface::RecordDelete(int handle) {
    QByteArray p;
    Put32(p, uint32_t(handle));
    Record(kDeleteObject, p);
}

// GDI does not delete an object that is still selected, so brush, pen and font are each replaced
// by a stock one before the delete records.
void EmfSurface::RecordReleaseSelections() {
    for (uint32_t stock : {kStockWhiteBrush, kStockBlackPen, kStockSystemFont}) {
        QByteArray p;
        Put32(p, stock);
        Record(kSelectObject, p);
    }
}

bool EmfSurface::RecordSelectStockHollowBrush() {
    QByteArray p;
    // A stock handle needs no create record and takes no slot in the handle table.
    Put32(p, kStockNullBrush);
    Record(kSelectObject, p);
    return true;
}

void EmfSurface::RecordTextColour(ColourRef colour) {
    QByteArray p;
    Put32(p, colour);
    Record(kSetTextColor, p);
}

void EmfSurface::RecordBkMode(int mode) {
    QByteArray p;
    Put32(p, uint32_t(mode));
    Record(kSetBkMode, p);
}

void EmfSurface::RecordText(int32_t x, int32_t y, const QByteArray& text, const std::vector<int32_t>& dx,
                            const PageRect& bounds) {
    // Latin-1 gives one 16-bit unit for each character, so n counts the string's units and the
    // advances alike.
    const QString s = QString::fromLatin1(text);
    const uint32_t n = uint32_t(s.size());
    // Type and size 8, bounds 16, mode and scales 12, position 8, count, string offset and options
    // 12, rectangle 16, offset of the advances 4: 76 in all. A field added or removed below
    // changes this sum and both offsets.
    constexpr uint32_t kFixed = 76; // record bytes before the string
    // Rounded up to a multiple of four so that the advances start aligned: three characters take 6
    // bytes, padded to 8, and the advances then begin at 84.
    const uint32_t stringBytes = (2 * n + 3) / 4 * 4;
    // Scale from page units to hundredths of a millimetre, for players in compatible mode.
    const float scaleX = float(2540.0 / ReferenceDevice().dpiX);
    const float scaleY = float(2540.0 / ReferenceDevice().dpiY);
    QByteArray p;
    PutInclusive(p, bounds);
    Put32(p, kGmCompatible);
    PutFloat(p, scaleX);
    PutFloat(p, scaleY);
    PutI32(p, x);
    PutI32(p, y);
    Put32(p, n);
    Put32(p, kFixed); // offset of the string from the start of the record
    Put32(p, 0);      // no options: neither opaque nor clipped
    PutI32(p, 0);     // and so no rectangle for them
    PutI32(p, 0);
    PutI32(p, -1);
    PutI32(p, -1);
    Put32(p, kFixed + stringBytes); // offset of the advances
    for (QChar c : s)
        Put16(p, c.unicode());
    // p lacks the 8 bytes of type and size that Record puts in front, while the offsets count from
    // the start of the record.
    while (uint32_t(p.size()) < kFixed - 8 + stringBytes)
        p.append('\0');
    for (uint32_t i = 0; i < n; ++i)
        PutI32(p, i < dx.size() ? dx[i] : 0);
    Record(kExtTextOutW, p);
}

void EmfSurface::RecordMoveTo(int32_t x, int32_t y) {
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(kMoveToEx, p);
}

void EmfSurface::RecordLineTo(int32_t x, int32_t y) {
    QByteArray p;
    PutI32(p, x);
    PutI32(p, y);
    Record(kLineTo, p);
}

void EmfSurface::RecordRectangle(const PageRect& r) {
    // The box as passed to the drawing call: the player leaves out its right and bottom edge.
    QByteArray p;
    // Not PutInclusive, which would take one unit off right and bottom in addition to the one the
    // player leaves out.
    PutI32(p, r.left);
    PutI32(p, r.top);
    PutI32(p, r.right);
    PutI32(p, r.bottom);
    Record(kRectangle, p);
}

QByteArray EmfSurface::FinishRecording() {
    {
        QByteArray p;
        Put32(p, 0);  // no palette entries
        Put32(p, 16); // where they would start
        Put32(p, 20); // this record's size again, for readers walking backwards
        // Recorded before the header is built, so that the size and count below include it. Its 12
        // parameter bytes and the 8 from Record make the 20 stored above.
        Record(kEof, p);
    }
    const Reference& ref = ReferenceDevice();
    // Without a picture box, what was drawn; nothing drawn gives the empty box the format uses for
    // it.
    const PageRect bounds = pictureBoundsSet_ ? pictureBounds_ : HasDrawn() ? Bounds() : PageRect{0, 0, 0, 0};
    // At 96 dots per inch, 960 units are ten inches and become 25400 hundredths of a millimetre.
    // PutInclusive then stores 25399 for a right or bottom edge.
    auto frameX = [&](int32_t v) { return int32_t(std::lround(v * 2540.0 / ref.dpiX)); };
    auto frameY = [&](int32_t v) { return int32_t(std::lround(v * 2540.0 / ref.dpiY)); };
    const PageRect frame{frameX(bounds.left), frameY(bounds.top), frameX(bounds.right),
                         frameY(bounds.bottom)};

    QByteArray file;
    Put32(file, kHeader);
    Put32(file, kHeaderSize);
    PutInclusive(file, bounds);
    PutInclusive(file, frame);
    Put32(file, kSignature);
    Put32(file, kVersion);
    Put32(file, uint32_t(kHeaderSize + records_.size()));
    // The header counts as a record too but does not pass through Record, hence the one added.
    Put32(file, recordCount_ + 1);
    // The field has 16 bits; the limit keeps a larger table from wrapping round to a small number.
    Put16(file, uint16_t(std::min(HandleTableSize() + 1, 0xFFFF))); // slot 0 is the file itself
    Put16(file, 0);
    Put32(file, 0); // no description
    Put32(file, 0);
    Put32(file, 0); // no palette
    PutI32(file, ref.pixels.width());
    PutI32(file, ref.pixels.height());
    const QSize mm = ref.Millimetres();
    PutI32(file, mm.width());
    PutI32(file, mm.height());
    Put32(file, 0); // no pixel format
    Put32(file, 0);
    Put32(file, 0); // not OpenGL
    const QSize um = ref.Micrometres();
    PutI32(file, um.width());
    PutI32(file, um.height());
    file.append(records_);
    return file;
}
