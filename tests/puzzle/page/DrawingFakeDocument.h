/*
 * Lays out and paints a page whose geometry a test can predict and adjust through the public
 * fields. DrawPage runs LayoutPage first, which measures the fonts on the given surface and stores
 * rectangles, line width and extent in the drawer; the painting then reads them back from there.
 * The stored layout therefore belongs to the surface used last. Read and Write are empty, so no
 * page content passes through an archive.
 */
#pragma once
// A page document that draws a small page of its own through the surface: a title at the origin,
// a dark block for the grid (three by two inches at the surface's resolution) with lines and a
// frame, and, when ShowClues is on, a list of words under it. Its layout sets PageExtent.
#include "page/CPageDocument.h"

#include <QList>

class DrawingFakeDocument : public CPageDocument {
public:
    DrawingFakeDocument() {
        page_.ResetWordSearch();
        page_.Title = "FAKE TITLE";
        AddPageCommands();
    }

    Kind DocKind() const override { return Kind::WordSearch; }
    SheetValues GetSheetValues() const override { return SheetValues{page_}; }
    void ApplySheetValues(const SheetValues& v) override { page_ = v.page; }
    CPageDrawer& Drawer() override { return drawer_; }
    bool OnNewDocument(bool) override { return true; }
    void Read(ArchiveReader&) override {}
    void Write(ArchiveWriter&) const override {}

    void LayoutPage(Surface& s) override {
        const int dpi = s.DpiY();
        // The extent depends on the selected font, so the title font must be selected before the
        // title is measured.
        s.SelectFont(page_.titlefont.Realised(dpi));
        const PageSize title = s.TextExtent(page_.Title);
        drawer_.TitleRect = PageRect{0, 0, title.cx, title.cy};
        drawer_.GridRect =
            PageRect{0, title.cy, int32_t(dpi * gridInchesX), title.cy + int32_t(dpi * gridInchesY)};
        s.SelectFont(page_.textfont.Realised(dpi));
        const int32_t line = s.GetTextMetrics().height;
        // Integer division gives 6 at 600 dpi but 0 at 72 dpi, which max raises to 1.
        drawer_.LineWidth = std::max(1, dpi / 96);
        drawer_.TextRect = PageRect{0, drawer_.GridRect.bottom, drawer_.GridRect.right,
                                    drawer_.GridRect.bottom + line * int32_t(words.size())};
        // With ShowClues off the page ends at the grid's bottom, although TextRect is still set
        // below it.
        drawer_.PageExtent = PageSize{std::max(drawer_.GridRect.right, title.cx),
                                      page_.ShowClues ? drawer_.TextRect.bottom : drawer_.GridRect.bottom};
    }

    void DrawPage(Surface& s) override {
        // Counts paints only; a direct call of LayoutPage leaves the number alone.
        ++draws;
        LayoutPage(s);
        const int dpi = s.DpiY();
        s.SelectFont(page_.titlefont.Realised(dpi));
        s.SetTextColour(page_.TitleColour);
        s.SetTransparentBackground();
        s.TextOut(0, 0, page_.Title);
        const PageRect g = drawer_.GridRect;
        s.FillRect(g, 0x00404040);
        s.SelectPen(page_.GridColour, drawer_.LineWidth);
        s.MoveTo(g.left, g.top + g.Height() / 2);
        s.LineTo(g.right, g.top + g.Height() / 2);
        s.SelectPen(page_.OutlineColour, drawer_.LineWidth);
        s.FrameRect(g);
        if (page_.ShowClues) {
            s.SelectFont(page_.textfont.Realised(dpi));
            s.SetTextColour(page_.ClueTextColour);
            // Taken with the same font and dpi as in LayoutPage, so the rows add up to the height
            // of TextRect.
            const int32_t line = s.GetTextMetrics().height;
            for (int i = 0; i < words.size(); ++i)
                s.TextOut(drawer_.TextRect.left, drawer_.TextRect.top + i * line, words[i]);
        }
    }

    QList<QByteArray> words{"LISTWORDONE", "LISTWORDTWO"};
    double gridInchesX = 3.0;
    double gridInchesY = 2.0;
    int draws = 0;

private:
    CPageDrawer drawer_;
};
