#pragma once
// The pictures of the page's objects as the canvas draws them: decoded when they are drawn, at the
// size they are drawn at (never larger than kMaxSide a side), and kept only within a total budget
// of bytes, the pictures drawn longest ago going first. A page of many large pictures therefore
// costs the budget, not the sum of its pictures decoded.
//
// A stored picture comes from a file, which anyone may have written: an SVG picture that refers to
// anything outside itself (an image file, a web address, a style sheet, an external entity) is not
// drawn at all, so that drawing a page never reads a file or the network; a PNG picture larger
// than the largest the editor makes is not decoded.
#include "ContainerDocument.h"
#include "page/PageExport.h"

#include <QImage>
#include <map>

class PictureCache {
public:
    static constexpr qint64 kDefaultBudget = 64 << 20;
    static constexpr int kMaxSide = 2048;
    // As the editor's largest picture.
    static constexpr qint64 kMaxPngPixels = PageExport::kMaxRasterDots;

    explicit PictureCache(qint64 budget = kDefaultBudget) : budget_(budget) {}

    // The picture of item (known to the caller as key) drawn at size pixels; a null image when it
    // cannot be drawn (a format this container does not draw, damaged data, outside references).
    QImage Picture(int key, const ContainerItem& item, QSize size);
    void Forget(int key);
    void Clear();
    qint64 Bytes() const { return bytes_; }

    // The picture decoded at size (proportions as size gives them), or a null image.
    static QImage Decode(const QByteArray& picture, const QString& format, QSize size);
    // Whether an SVG picture refers to nothing outside itself.
    static bool IsSelfContained(const QByteArray& svg);

private:
    struct Entry {
        QImage image;
        quint64 used = 0;
    };
    void MakeRoom(qint64 bytes);

    qint64 budget_;
    qint64 bytes_ = 0;
    quint64 clock_ = 0;
    std::map<int, Entry> entries_;
};
