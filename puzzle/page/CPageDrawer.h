#pragma once
// Lays out and paints one puzzle page. The fields are the results of the last layout, in logical
// units of the surface it ran on; the views read them back for hit testing and centring. The two
// document types each have their own variant (CPuzzleDrawer, CXWordDrawer).
#include "framework/SheetLayout.h"
#include "page/PageGeometry.h"
#include "page/Surface.h"

#include <QPoint>
#include <functional>
#include <vector>

enum class PageRegion { None = 0, Title = 1, Clues = 2, Puzzle = 4 };

struct PageHit {
    PageRegion region = PageRegion::None;
    int32_t column = 0; // Puzzle region only
    int32_t row = 0;
};

class CPageDrawer {
public:
    virtual ~CPageDrawer();

    PageSize PageExtent;
    PageRect TitleRect;
    PageRect GridRect;
    PageRect TextRect;
    int32_t CellSize = 0;
    int32_t LineWidth = 0;
    int32_t GridGap = 0;
    int32_t TextGap = 0;
    // word search
    PageSize ListInset;
    int32_t ColumnWidth = 0;
    int32_t RowHeight = 0;
    int32_t WordsPerRow = 0;
    int32_t RowCount = 0;
    // crossword
    int32_t NumberOffset = 0;
    PageSize LetterOffset;

    // Where the last layout lets a printed page be cut onto another sheet: between the lines of its
    // word or clue list, never through the title or the grid. Empty when the list is not shown.
    std::vector<SheetLayout::Cut> PageCuts;
    // The rows of the page whose texts are painted: a text whose top lies outside them is left out
    // (a sheet of a page cut onto several sheets holds only its own lines). Not a layout result.
    struct Rows {
        int32_t top = INT32_MIN;
        int32_t bottom = INT32_MAX;
    } TextRows;

    // The title box from the title's extent in the selected (title) font, then the grid of columns by
    // rows squares under it: two thirds of a square below a title, LineWidth below an empty one.
    // CellSize and LineWidth must be set first.
    void LayoutTitleAndGrid(Surface& surface, const QByteArray& title, int32_t columns, int32_t rows);

    // Title, then grid (with its square), then the text list, else None; rectangles of the last layout.
    PageHit HitTest(int32_t x, int32_t y) const;
    PageHit HitTest(QPoint p) const { return HitTest(p.x(), p.y()); }

protected:
    // Fills squares of the grid (from GridRect's top-left corner, CellSize apart): colourOf(c, r)
    // gives a square's colour, or -1 to leave it. Squares of one colour that touch are filled as
    // few rectangles, row by row and then down, which paints the same pixels in far fewer calls.
    void FillSquares(Surface& surface, int32_t columns, int32_t rows,
                     const std::function<int64_t(int32_t column, int32_t row)>& colourOf) const;
    // What a paint limited to bounds needs of these: the texts (measured in the selected font) and
    // the lines (drawn with a pen lineWidth wide, with round ends) that can reach it. Everything
    // when bounds is everywhere. Texts outside TextRows are left out whatever the bounds.
    std::vector<PageText> TextsReaching(std::vector<PageText> texts, Surface& surface,
                                        const PageRect& bounds) const;
    static std::vector<PageLine> LinesReaching(std::vector<PageLine> lines, int32_t lineWidth,
                                               const PageRect& bounds);
    // The text of one letter, shared: a grid's hundreds of letters take no memory of their own.
    static const QByteArray& Letter(char letter);
};
