#pragma once
// Records a page as a standard Windows metafile (16-bit records), measured on the screen. Readers
// of metafile files size the picture from a placeable header before the standard one: its bounds
// and units per inch are given with SetPlaceableHeader. Coordinates of this format are 16-bit: a
// page that does not fit is flagged, so that the caller can refuse to write a file that would draw
// it wrongly.
#include "page/MetafileSurface.h"

class WmfSurface final : public MetafileSurface {
public:
    explicit WmfSurface(const Reference& reference = Reference::Screen());

    // Some coordinate or size did not fit the format's 16 bits.
    bool Overflowed() const { return overflowed_; }

    // The file starts with the 22-byte placeable header: bounds in logical units, unitsPerInch of
    // them to the inch. Without it the file is the bare standard metafile.
    void SetPlaceableHeader(const PageRect& bounds, int unitsPerInch);
    static constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
    static constexpr int kPlaceableSize = 22;

protected:
    void RecordMapMode(int mode) override;
    void RecordWindowOrg(int32_t x, int32_t y) override;
    void RecordWindowExt(int32_t cx, int32_t cy) override;
    void RecordViewportExt(int32_t cx, int32_t cy) override;
    void RecordCreateFont(int handle, const FontRecord& font) override;
    void RecordCreatePen(int handle, const LogPen& pen) override;
    void RecordCreateBrush(int handle, const LogBrush& brush) override;
    void RecordSelect(int handle) override;
    void RecordDelete(int handle) override;
    void RecordTextColour(ColourRef colour) override;
    void RecordBkMode(int mode) override;
    void RecordText(int32_t x, int32_t y, const QByteArray& text, const std::vector<int32_t>& dx,
                    const PageRect& bounds) override;
    void RecordMoveTo(int32_t x, int32_t y) override;
    void RecordLineTo(int32_t x, int32_t y) override;
    void RecordRectangle(const PageRect& box) override;
    QByteArray FinishRecording() override;

private:
    // A record: its size in words, the function number, then the parameter bytes (an even count).
    void Record(uint16_t function, const QByteArray& params);
    void RecordPoint(uint16_t function, int32_t x, int32_t y);
    uint16_t Word(int32_t v); // a signed 16-bit parameter, flagging values that do not fit

    QByteArray records_;
    uint32_t maxRecordWords_ = 0;
    bool placeable_ = false;
    PageRect placeableBounds_;
    int unitsPerInch_ = 96;
    bool overflowed_ = false;
};
