#pragma once
// Solid fills and premultiplied pictures for the QImage a painter paints on, kept and then put on
// the image a band of rows at a time. A page at printer resolution is tens of megabytes: painted
// call by call, every square, line band, line end and glyph fetches its rows of the image from
// memory again (the squares' fill has pushed them out), and that, not arithmetic, is what such a
// paint is bound by. Put on band by band, each band is fetched once, and every call that touches
// it is done while it is in the processor's cache.
//
// The pixels are those of QPainter::fillRect with an opaque colour and of QPainter::drawImage of a
// premultiplied picture (source over, full opacity), and every pixel gets the calls in the order
// they came: the image is the same as painted call by call.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

class RasterBatch {
public:
    // A batch for the painter's present state, or an unusable one (Usable() false) where that state
    // is not one the batch can stand in for: a QImage of 32-bit RGB or premultiplied ARGB, a shift
    // by whole pixels, no antialiasing, source over at full opacity, and no clip or one rectangle.
    explicit RasterBatch(const QPainter& painter);

    bool Usable() const { return bits_ != nullptr; }
    // Whether the painter is still in the state the batch was made for.
    bool Matches(const QPainter& painter) const;
    bool Empty() const { return ops_.empty(); }

    // Takes a fill of r (logical units, right and bottom excluded) with an opaque colour; false
    // (nothing taken) for a colour that is not opaque or an empty rectangle, which the caller
    // leaves to the painter.
    bool Fill(const QRect& r, QRgb opaque);
    // Takes a premultiplied picture with its top-left corner at `at`; false for another format.
    bool Picture(const QPoint& at, const QImage& picture);

    // Puts everything taken on the image.
    void Flush();

private:
    struct State {
        const QPaintDevice* device = nullptr;
        QPoint shift;
        bool clipped = false;
        QRegion clip;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const QPainter& painter);

    struct Op {
        QRect box;     // device pixels, inside the image and the clip
        QPoint origin; // device position of the picture's top-left corner
        uint32_t colour = 0;
        int picture = -1; // index into pictures_, or -1 for a fill
    };
    void Add(const Op& op);

    State state_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect area_; // the image within the clip, device pixels
    std::vector<Op> ops_;
    std::vector<QImage> pictures_;
    int top_ = 0;    // rows the ops touch
    int bottom_ = 0; // (excluded)
};
