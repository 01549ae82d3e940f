/*
 * Turns drawing calls into metafile records by way of the Record functions that a derived recorder
 * supplies. Font, pen and text colour setters only store their value; a drawing call then creates
 * or selects what it needs through Use, writes its own record and widens the bounds through Touch.
 * The mapping has to be set before drawing, because device boxes are worked out with the extents
 * in force at the time of each call. Finish deletes the objects and ends the recording.
 */
#include "page/MetafileSurface.h"

#include "page/FontRecord.h"
#include "page/PainterFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>

// Whatever the screen cannot give keeps its default from Reference. The resolutions are held to at
// least 1 because the size functions divide by them.
MetafileSurface::Reference MetafileSurface::Reference::Screen() {
    Reference r;
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            r.dpiX = std::max(1, int(std::lround(screen->logicalDotsPerInchX())));
            r.dpiY = std::max(1, int(std::lround(screen->logicalDotsPerInchY())));
            const QSize size = screen->geometry().size();
            if (size.width() > 0 && size.height() > 0)
                r.pixels = size;
        }
    }
    return r;
}

// At 96 dots per inch, 1024 x 768 pixels give 270.93 x 203.2, rounded to 271 x 203.
QSize MetafileSurface::Reference::Millimetres() const {
    return QSize(int(std::lround(pixels.width() * 25.4 / dpiX)),
                 int(std::lround(pixels.height() * 25.4 / dpiY)));
}

// Worked out from the pixels rather than from Millimetres, whose rounding would be magnified: 1024
// pixels at 96 dots per inch give 270933, not 271000.
QSize MetafileSurface::Reference::Micrometres() const {
    return QSize(int(std::lround(pixels.width() * 25400.0 / dpiX)),
                 int(std::lround(pixels.height() * 25400.0 / dpiY)));
}

MetafileSurface::MetafileSurface(const Reference& reference, int firstHandle)
    : reference_(reference), firstHandle_(firstHandle), measure_(1, 1, QImage::Format_RGB32) {
    reference_.dpiX = std::max(1, reference_.dpiX);
    reference_.dpiY = std::max(1, reference_.dpiY);
    // Font metrics take their resolution from this image. 96 dots per inch become 3779.53, rounded
    // to 3780 dots per metre.
    measure_.setDotsPerMeterX(int(std::lround(reference_.dpiX * 10000.0 / 254.0)));
    measure_.setDotsPerMeterY(int(std::lround(reference_.dpiY * 10000.0 / 254.0)));
    // Replaces the initial value, whose height is in points, so that text drawn before any
    // SelectFont has a height in device units: -10 points become -13 at 96 dots per inch.
    font_ = FontRecord::Default().Realised(reference_.dpiY);
    qfont_ = QFontFromRecord(font_, &measure_);
}

MetafileSurface::~MetafileSurface() = default;

void MetafileSurface::SetAnisotropicMapping(int32_t windowExtent, int32_t viewportExtent) {
    if (finished_)
        return;
    // DeviceX and DeviceY divide by the window extent, so zero or less becomes 1.
    const int32_t window = windowExtent > 0 ? windowExtent : 1;
    const int32_t viewport = viewportExtent > 0 ? viewportExtent : 1;
    windowExtent_ = PageSize{window, window};
    viewportExtent_ = PageSize{viewport, viewport};
    RecordMapMode(kAnisotropic);
    RecordWindowOrg(0, 0);
    RecordWindowExt(window, window);
    RecordViewportExt(viewport, viewport);
}

void MetafileSurface::SetPageMapping(PageSize page) {
    if (finished_)
        return;
    windowExtent_ = PageSize{std::max<int32_t>(1, page.cx), std::max<int32_t>(1, page.cy)};
    viewportExtent_ = windowExtent_;
    RecordMapMode(kAnisotropic);
    RecordWindowOrg(0, 0);
    RecordWindowExt(windowExtent_.cx, windowExtent_.cy);
    RecordViewportExt(viewportExtent_.cx, viewportExtent_.cy);
}

// The coordinates come to less than 2^32 either way and the extents are positive 32-bit values:
// the product fits 64 bits.
int32_t MetafileSurface::DeviceX(int64_t x) const {
    // Multiplied before dividing, so that the fraction is lost only once, towards zero: 7 with a
    // window of 100 and a viewport of 50 gives 350 / 100 = 3.
    return Saturated(x * viewportExtent_.cx / windowExtent_.cx);
}
int32_t MetafileSurface::DeviceY(int64_t y) const {
    return Saturated(y * viewportExtent_.cy / windowExtent_.cy);
}

void MetafileSurface::Touch(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (right <= left || bottom <= top)
        return;
    const PageRect r{DeviceX(left), DeviceY(top), DeviceX(right), DeviceY(bottom)};
    // The first box is taken whole; a union with the initial bounds_ would mix in a box that
    // nothing drew.
    if (!drawn_) {
        bounds_ = r;
        drawn_ = true;
        return;
    }
    bounds_.left = std::min(bounds_.left, r.left);
    bounds_.top = std::min(bounds_.top, r.top);
    bounds_.right = std::max(bounds_.right, r.right);
    bounds_.bottom = std::max(bounds_.bottom, r.bottom);
}

// Objects are found again by the bytes of their description and live until Finish. Lines in red,
// black and red again therefore create two pens but record three selections. A new object must be
// created before it is selected.
void MetafileSurface::Use(Kind kind, const QByteArray& key, const std::function<void(int)>& create) {
    auto it = objects_[kind].find(key);
    int handle;
    if (it != objects_[kind].end()) {
        handle = it->second;
    } else {
        // The lowest free slot, as a player fills its object table.
        auto freeSlot = std::find(handleUsed_.begin(), handleUsed_.end(), false);
        const int index = int(freeSlot - handleUsed_.begin());
        if (freeSlot == handleUsed_.end())
            handleUsed_.push_back(true);
        else
            *freeSlot = true;
        handle = firstHandle_ + index;
        // Counts slots only, without firstHandle_. Finish leaves it alone, so it still holds when
        // the file is completed.
        tableSize_ = std::max(tableSize_, int(handleUsed_.size()));
        objects_[kind].emplace(key, handle);
        create(handle);
    }
    if (selected_[kind] != handle) {
        RecordSelect(handle);
        selected_[kind] = handle;
    }
}

void MetafileSurface::UseFont() {
    const FontRecord font = font_;
    Use(kFont, font.ToBytes(), [this, font](int h) { RecordCreateFont(h, font); });
}

// The key serves only for lookup within this recording, so the fields' bytes go in as they lie in
// memory.
void MetafileSurface::UsePen(const LogPen& pen) {
    QByteArray key;
    key.append(reinterpret_cast<const char*>(&pen.style), sizeof pen.style);
    key.append(reinterpret_cast<const char*>(&pen.width), sizeof pen.width);
    key.append(reinterpret_cast<const char*>(&pen.colour), sizeof pen.colour);
    Use(kPen, key, [this, pen](int h) { RecordCreatePen(h, pen); });
}

void MetafileSurface::UseBrush(const LogBrush& brush) {
    // A stock hollow brush needs no object of the paint's own; players that keep the last brush
    // when an object is empty would fill with it.
    if (brush.style == kNullBrush) {
        // The marker stands in for a handle, so a solid brush used afterwards is selected again
        // even if it already exists.
        if (selected_[kBrush] == kStockHollowSelected)
            return;
        if (RecordSelectStockHollowBrush()) {
            selected_[kBrush] = kStockHollowSelected;
            return;
        }
    }
    QByteArray key;
    key.append(reinterpret_cast<const char*>(&brush.style), sizeof brush.style);
    // Every hollow brush is the same object whatever colour it was asked with.
    const ColourRef colour = brush.style == kNullBrush ? 0 : brush.colour;
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    Use(kBrush, key, [this, brush](int h) { RecordCreateBrush(h, brush); });
}

// Takes the height as device units and converts nothing. Both forms of the font change together,
// so that measured and recorded text agree.
void MetafileSurface::SelectFont(const FontRecord& realised) {
    font_ = realised;
    qfont_ = QFontFromRecord(realised, &measure_);
}

TextMetrics MetafileSurface::GetTextMetrics() {
    const QFontMetrics fm(qfont_, &measure_);
    return TextMetrics{fm.height(), fm.averageCharWidth(), fm.maxWidth()};
}

PageSize MetafileSurface::TextExtent(const QByteArray& text) {
    if (text.isEmpty())
        return {};
    const QFontMetrics fm(qfont_, &measure_);
    return PageSize{fm.horizontalAdvance(QString::fromLatin1(text)), fm.height()};
}

// The top byte is dropped, so colours that differ only there do not cause another record.
void MetafileSurface::SetTextColour(ColourRef colour) {
    textColour_ = colour & 0x00FFFFFF;
}

void MetafileSurface::SetTransparentBackground() {
    if (finished_ || transparent_)
        return;
    transparent_ = true;
    RecordBkMode(kTransparent);
}

void MetafileSurface::TextOut(int32_t x, int32_t y, const QByteArray& text) {
    if (finished_ || text.isEmpty())
        return;
    UseFont();
    // The flag makes the first text record its colour even when it is 0, which recordedTextColour_
    // also starts as.
    if (!textColourRecorded_ || recordedTextColour_ != textColour_) {
        RecordTextColour(textColour_);
        textColourRecorded_ = true;
        recordedTextColour_ = textColour_;
    }
    // Advances from the reference font, so that a player with other fonts keeps the layout.
    const QFontMetrics fm(qfont_, &measure_);
    const QString s = QString::fromLatin1(text);
    // Each advance is the difference between the widths of two successive prefixes, so the
    // advances add up to the full width: prefixes of 7, 12 and 20 give 7, 5 and 8.
    std::vector<int32_t> dx;
    dx.reserve(size_t(s.size()));
    int before = 0;
    for (int i = 1; i <= s.size(); ++i) {
        const int upTo = fm.horizontalAdvance(s.left(i));
        dx.push_back(upTo - before);
        before = upTo;
    }
    const int64_t width = before;
    const int64_t height = fm.height();
    const PageRect box{DeviceX(x), DeviceY(y), DeviceX(x + width), DeviceY(y + height)};
    RecordText(x, y, text, dx, box);
    Touch(x, y, x + width, y + height);
}

void MetafileSurface::SelectPen(ColourRef colour, int32_t width) {
    pen_ = LogPen{kSolid, std::max<int32_t>(0, width), colour & 0x00FFFFFF};
}

void MetafileSurface::MoveTo(int32_t x, int32_t y) {
    if (finished_)
        return;
    // The pen before the move: players that turn a move and its lines into one path (Inkscape)
    // drop the path when a pen is made or chosen inside it.
    UsePen(pen_);
    RecordMoveTo(x, y);
    currentX_ = x;
    currentY_ = y;
}

void MetafileSurface::LineTo(int32_t x, int32_t y) {
    if (finished_)
        return;
    // Needed again after MoveTo, since a FillRect in between leaves the null pen selected and the
    // line would not show.
    UsePen(pen_);
    RecordLineTo(x, y);
    // Width 0 counts as one dot. With width 5 the half is 2, so a line from (10, 10) to (30, 10)
    // touches 8 to 33 across and 8 to 13 down, the added 1 making the far edges exclusive.
    const int64_t half = std::max<int32_t>(1, pen_.width) / 2;
    Touch(std::min(currentX_, x) - half, std::min(currentY_, y) - half, std::max(currentX_, x) + half + 1,
          std::max(currentY_, y) + half + 1);
    currentX_ = x;
    currentY_ = y;
}

void MetafileSurface::FillRect(const PageRect& r, ColourRef colour) {
    if (finished_ || r.right <= r.left || r.bottom <= r.top)
        return;
    // A brush rectangle without an outline: GDI leaves out the right and bottom edge once more
    // when there is no pen, so the box is one unit larger to fill exactly the rectangle.
    UsePen(LogPen{kNullPen, 0, 0});
    UseBrush(LogBrush{kSolid, colour & 0x00FFFFFF});
    RecordRectangle(
        PageRect{r.left, r.top, Saturated(int64_t(r.right) + 1), Saturated(int64_t(r.bottom) + 1)});
    // The bounds take the rectangle itself, not the enlarged box.
    Touch(r.left, r.top, r.right, r.bottom);
}

void MetafileSurface::FrameRect(const PageRect& r) {
    if (finished_)
        return;
    UsePen(pen_);
    UseBrush(LogBrush{kNullBrush, 0});
    RecordRectangle(r);
    const int64_t half = std::max<int32_t>(1, pen_.width) / 2;
    // No 1 is added as in LineTo, because GDI already draws the right and bottom edges just inside
    // the box.
    Touch(r.left - half, r.top - half, r.right + half, r.bottom + half);
}

QByteArray MetafileSurface::Finish() {
    if (finished_)
        return {};
    std::vector<int> handles;
    for (const auto& table : objects_)
        for (const auto& [key, handle] : table)
            handles.push_back(handle);
    // The tables are ordered by kind and key bytes; sorting makes the deletions run in rising
    // handle order.
    std::sort(handles.begin(), handles.end());
    if (!handles.empty())
        RecordReleaseSelections();
    for (int h : handles)
        RecordDelete(h);
    for (auto& table : objects_)
        table.clear();
    std::fill(handleUsed_.begin(), handleUsed_.end(), false);
    finished_ = true;
    return FinishRecording();
}
