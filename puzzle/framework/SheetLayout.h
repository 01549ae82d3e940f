#pragma once
// How a page goes onto sheets of paper. A page that fits its sheet is placed whole, at the top-left
// corner of the printable area or centred in it. A longer page is cut, only where the page itself
// allows it (between the lines of its list), into bands that go on sheet after sheet: the first
// sheet holds everything above the first cut (the title and the grid), each further sheet goes on
// from the top. A part that does not fit a sheet by itself (the grid, a page too wide) scales the
// whole page down until it does, so nothing is ever cut through. Printing, print preview and the
// PDF sheets of an export all place pages through this.
#include <QSize>
#include <vector>

class QPainter;

class SheetLayout {
public:
    // A place where the page may be cut: a sheet ends at end, and the next one goes on from resume
    // (a blank line at a cut opens no sheet). Page units.
    struct Cut {
        int end = 0;
        int resume = 0;
        bool operator==(const Cut&) const = default;
    };

    // What a laid-out page tells about itself, in the units of the surface it was laid out on.
    struct Page {
        QSize extent;          // the page
        int width = 0;         // what must fit across a sheet: the page, or its title where wider
        std::vector<Cut> cuts; // ascending, each inside the page
        bool centred = false;  // centred in the printable area rather than set at its top left
    };

    // The part of the page on one sheet: page rows top to bottom (bottom excluded), drawn at
    // offset (dots of the sheet) and scaled by Scale(). The first band reaches up without limit
    // and the last down without limit, so a page on one sheet is not clipped at all.
    struct Band {
        int top = 0;
        int bottom = 0;
        bool first = true;
        bool last = true;
        double x = 0; // where the page's origin goes on the sheet, in its dots
        double y = 0;
    };

    // page on sheets whose printable area is printable dots (one dot a page unit before scaling).
    SheetLayout(const Page& page, QSize printable);

    double Scale() const { return scale_; }
    int SheetCount() const { return int(bands_.size()); }
    const Band& BandAt(int sheet) const { return bands_.at(size_t(sheet)); }

    // Sets painter (origin at the printable area's top-left corner) up to paint the page for sheet:
    // moved, scaled and clipped to its band.
    void Place(QPainter& painter, int sheet) const;

    // The shift that centres extent in area: half the free space, truncated toward zero, so a page
    // larger than the area is cut off equally on both sides.
    static int CentringShift(int area, int extent) { return (area - extent) / 2; }

private:
    double scale_ = 1;
    std::vector<Band> bands_;
};
