#pragma once
// The common half of the two metafile recorders. Measuring is answered by a reference device (the
// screen) with the same font engine the views use, so a recorded page has the layout it has on
// screen. Drawing becomes records: the GDI objects a call needs (font, pen, brush) are created the
// first time they are needed, selected when they are not already, and all deleted when the
// recording ends, since they belong to the one paint. What was drawn is tracked as device bounds.
#include "page/Surface.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <functional>
#include <map>
#include <vector>

class MetafileSurface : public Surface {
public:
    // The device a metafile is measured on and whose size its header names.
    struct Reference {
        int dpiX = 96;
        int dpiY = 96;
        QSize pixels{1024, 768};

        // The primary screen; a 96 dots-per-inch 1024 x 768 device when there is no screen.
        static Reference Screen();
        // Size in millimetres, from the pixels and the resolution.
        QSize Millimetres() const;
        QSize Micrometres() const;
    };

    explicit MetafileSurface(const Reference& reference, int firstHandle);
    ~MetafileSurface() override;

    const Reference& ReferenceDevice() const { return reference_; }

    // Anisotropic mapping with square extents: window and viewport of windowExtent and viewportExtent
    // units in both directions, the window origin at (0, 0).
    void SetAnisotropicMapping(int32_t windowExtent, int32_t viewportExtent);
    // Anisotropic mapping whose window and viewport are both the page's size: one unit per dot,
    // and a player that sizes the picture from the extents gets the whole page.
    void SetPageMapping(PageSize page);

    int DpiY() const override { return reference_.dpiY; }
    void SelectFont(const FontRecord& realised) override;
    TextMetrics GetTextMetrics() override;
    PageSize TextExtent(const QByteArray& text) override;
    void SetTextColour(ColourRef colour) override;
    void SetTransparentBackground() override;
    void TextOut(int32_t x, int32_t y, const QByteArray& text) override;
    void SelectPen(ColourRef colour, int32_t width) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void FillRect(const PageRect& rect, ColourRef colour) override;
    void FrameRect(const PageRect& rect) override;

    // Deletes the objects of this paint and ends the recording: the bytes of the whole file.
    // Calls made after it record nothing.
    QByteArray Finish();

    // Device box of everything drawn so far (right and bottom excluded); empty when nothing was.
    PageRect Bounds() const { return bounds_; }
    bool HasDrawn() const { return drawn_; }

protected:
    static constexpr uint32_t kSolid = 0;     // PS_SOLID, BS_SOLID
    static constexpr uint32_t kNullBrush = 1; // BS_NULL
    static constexpr uint32_t kNullPen = 5;   // PS_NULL
    static constexpr int kAnisotropic = 8;    // MM_ANISOTROPIC
    static constexpr int kTransparent = 1;    // SetBkMode

    struct LogPen {
        uint32_t style = kSolid;
        int32_t width = 0;
        ColourRef colour = 0;
    };
    struct LogBrush {
        uint32_t style = kSolid;
        ColourRef colour = 0;
    };

    virtual void RecordMapMode(int mode) = 0;
    virtual void RecordWindowOrg(int32_t x, int32_t y) = 0;
    virtual void RecordWindowExt(int32_t cx, int32_t cy) = 0;
    virtual void RecordViewportExt(int32_t cx, int32_t cy) = 0;
    virtual void RecordCreateFont(int handle, const FontRecord& font) = 0;
    virtual void RecordCreatePen(int handle, const LogPen& pen) = 0;
    virtual void RecordCreateBrush(int handle, const LogBrush& brush) = 0;
    virtual void RecordSelect(int handle) = 0;
    virtual void RecordDelete(int handle) = 0;
    // Called before the objects are deleted, so that none of them is still selected.
    virtual void RecordReleaseSelections() {}
    // Selects the format's stock hollow brush and returns true, where the format has one; false
    // makes the recorder create a hollow brush object instead.
    virtual bool RecordSelectStockHollowBrush() { return false; }
    virtual void RecordTextColour(ColourRef colour) = 0;
    virtual void RecordBkMode(int mode) = 0;
    // dx: the advance of each character; bounds: the device box of the text.
    virtual void RecordText(int32_t x, int32_t y, const QByteArray& text, const std::vector<int32_t>& dx,
                            const PageRect& bounds) = 0;
    virtual void RecordMoveTo(int32_t x, int32_t y) = 0;
    virtual void RecordLineTo(int32_t x, int32_t y) = 0;
    virtual void RecordRectangle(const PageRect& box) = 0;
    // The end-of-file record, then the finished file with its header.
    virtual QByteArray FinishRecording() = 0;

    // The largest number of object handles in use at once (the table size a player needs).
    int HandleTableSize() const { return tableSize_; }

private:
    enum Kind { kFont, kPen, kBrush, kKinds };

    // The handle of the object with this description, created when needed, and selected.
    void Use(Kind kind, const QByteArray& key, const std::function<void(int)>& create);
    void UseFont();
    void UsePen(const LogPen& pen);
    void UseBrush(const LogBrush& brush);
    // Logical, right and bottom excluded. In 64 bits: a pen's half width or a text's extent added
    // to a coordinate at the edge of the 32-bit range (a placement read from a file) must not wrap.
    void Touch(int64_t left, int64_t top, int64_t right, int64_t bottom);
    int32_t DeviceX(int64_t x) const; // saturated to 32 bits
    int32_t DeviceY(int64_t y) const;

    Reference reference_;
    int firstHandle_;
    QImage measure_; // the reference side for font metrics
    bool finished_ = false;

    FontRecord font_ = FontRecord::Default();
    QFont qfont_;
    LogPen pen_;
    ColourRef textColour_ = 0;
    bool textColourRecorded_ = false;
    ColourRef recordedTextColour_ = 0;
    bool transparent_ = false;

    std::map<QByteArray, int> objects_[kKinds];
    int selected_[kKinds] = {-1, -1, -1};
    std::vector<bool> handleUsed_;
    int tableSize_ = 0;

    // The stock hollow brush as the selected brush.
    static constexpr int kStockHollowSelected = -2;

    PageSize windowExtent_{1, 1};
    PageSize viewportExtent_{1, 1};

    int32_t currentX_ = 0;
    int32_t currentY_ = 0;

    bool drawn_ = false;
    PageRect bounds_;
};
