#pragma once
// Records a page as a Windows enhanced metafile measured on the screen: no description, the bounds
// those of the picture (the page's extent when given, else what was drawn), the frame the same in
// hundredths of a millimetre at the screen's resolution.
#include "page/MetafileSurface.h"
#include "page/PageGeometry.h"

class EmfSurface final : public MetafileSurface {
public:
    explicit EmfSurface(const Reference& reference = Reference::Screen());

    // The picture's box in device units, for the header's bounds and frame: players size the
    // picture from them, so they are the whole page, not only its ink.
    void SetPictureBounds(const PageRect& bounds);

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
    void RecordReleaseSelections() override;
    bool RecordSelectStockHollowBrush() override;
    void RecordTextColour(ColourRef colour) override;
    void RecordBkMode(int mode) override;
    void RecordText(int32_t x, int32_t y, const QByteArray& text, const std::vector<int32_t>& dx,
                    const PageRect& bounds) override;
    void RecordMoveTo(int32_t x, int32_t y) override;
    void RecordLineTo(int32_t x, int32_t y) override;
    void RecordRectangle(const PageRect& box) override;
    QByteArray FinishRecording() override;

private:
    // A record: type, size in bytes (a multiple of four), then the parameter bytes.
    void Record(uint32_t type, const QByteArray& params);

    QByteArray records_;
    uint32_t recordCount_ = 0;
    bool pictureBoundsSet_ = false;
    PageRect pictureBounds_;
};
