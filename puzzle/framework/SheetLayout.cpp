#include "framework/SheetLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Far enough beyond any page for a clip that has no edge on that side.
constexpr double kBeyond = 1e7;
} // namespace

SheetLayout::SheetLayout(const Page& page, QSize printable) {
    const int areaW = std::max(1, printable.width());
    const int areaH = std::max(1, printable.height());
    const int height = std::max(0, page.extent.height());
    const int width = std::max({page.width, page.extent.width(), 0});

    // The cuts that leave something on both sides, each below the one before.
    std::vector<Cut> cuts;
    int from = 0;
    for (const Cut& c : page.cuts) {
        const Cut cut{c.end, std::max(c.end, c.resume)};
        if (cut.end <= from || cut.resume >= height)
            continue;
        cuts.push_back(cut);
        from = cut.resume;
    }
    // The tallest part that must go on one sheet whole.
    int tallest = height - from;
    from = 0;
    for (const Cut& cut : cuts) {
        tallest = std::max(tallest, cut.end - from);
        from = cut.resume;
    }
    if (width > areaW)
        scale_ = std::min(scale_, double(areaW) / width);
    if (tallest > areaH)
        scale_ = std::min(scale_, double(areaH) / tallest);

    // Page rows a sheet holds; a hair more, so that a part scaled to the sheet exactly still fits.
    const double room = areaH / scale_ * (1 + 1e-9);
    int top = 0;
    size_t next = 0;
    while (true) {
        Band band;
        band.top = top;
        band.first = bands_.empty();
        if (height - top <= room) {
            band.bottom = height;
        } else {
            size_t pick = next;
            for (size_t i = next; i < cuts.size() && cuts[i].end - top <= room; ++i)
                pick = i;
            if (pick >= cuts.size()) {
                band.bottom = height; // cannot happen once scaled; the paper cuts it off
            } else {
                band.bottom = cuts[pick].end;
                top = cuts[pick].resume;
                next = pick + 1;
            }
        }
        band.last = band.bottom >= height;
        bands_.push_back(band);
        if (band.last)
            break;
    }

    for (Band& band : bands_) {
        if (page.centred) {
            band.x = std::trunc((areaW - page.extent.width() * scale_) / 2);
            // A title wider than the page stays on the sheet.
            band.x = std::max(0.0, std::min(band.x, areaW - width * scale_));
        }
        // The first sheet is centred as the page; the sheets after it go on from the top.
        const double shift =
            page.centred && band.first ? std::trunc((areaH - (band.bottom - band.top) * scale_) / 2) : 0;
        band.y = shift - band.top * scale_;
    }
}

void SheetLayout::Place(QPainter& painter, int sheet) const {
    const Band& band = BandAt(sheet);
    painter.translate(band.x, band.y);
    if (scale_ != 1)
        painter.scale(scale_, scale_);
    if (band.first && band.last)
        return;
    const double top = band.first ? -kBeyond : band.top;
    const double bottom = band.last ? kBeyond : band.bottom;
    painter.setClipRect(QRectF(-kBeyond, top, 2 * kBeyond, bottom - top),
                        painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}
