/*
 * Lays out the puzzle as text and line operations: title, optional solution letters, numbered
 * boxes and two clue lists. Printing and preview open a document on the control, run the same
 * steps and close it; the control's preview flag at EndDoc decides whether the pages go to the
 * printer or are kept. The steps hand positions on through the shared state: PrintY is the height
 * of the current line, ClueLeft the lists' left edge, CluesTop where the next list starts. Fonts
 * also carry over from one step to the next, so the order of the steps matters.
 */
#include "print/PrintLayout.h"

#include "core/GeneratorState.h"
#include "core/GridFit.h"
#include "print/PrintControl.h"

#include <algorithm>
#include <cmath>

namespace {

// Int of an exact quotient: rounded down.
int IntOf(double value) {
    // A plain cast would round towards zero; floor takes -1.5 to -2, which matters when text is
    // wider than the page and its centred start is negative.
    return static_cast<int>(std::floor(value));
}

// The lists are read from index 1 up to the count, so the clamp bounds those loops; a negative
// count becomes 0 and the loop does not run.
int ValidCount(int count) {
    return std::clamp(count, 0, GeneratorState::ListCapacity);
}

} // namespace

PrintLayout::PrintLayout(GeneratorState& state, PrintControl& control) : s_(state), c_(control) {}

void PrintLayout::StatusText(const char* text) {
    s_.Host().SetEventLabel(QString::fromLatin1(text));
}

void PrintLayout::Pause() {
    s_.StatusPause(s_.StatusDelaySteps);
}

void PrintLayout::PrintPuzzle() {
    GeneratorHost& host = s_.Host();
    s_.PreviewMode = 0;
    c_.SetPreview(false);
    c_.StartDoc();
    // Must follow StartDoc, which clears the document together with its title.
    c_.SetTitle(s_.PuzzleTitle);
    s_.StatusPause(200);
    host.SetPointer(HostPointer::Hourglass);
    // With a count of 0 or less the loop is skipped, the document holds no operation and EndDoc
    // sends nothing to the printer.
    const int copies = s_.CopyCount;
    for (int copy = 1; copy <= copies; ++copy) {
        if (!s_.PuzzleTitle.isEmpty()) {
            StatusText(" Event:  Sending Title to Printer");
            PrintTitle();
        }
        if (s_.WithSolution == 1) {
            StatusText(" Event:  Sending Solution to Printer");
            Pause();
            PrintSolution();
        }
        StatusText(" Event:  Drawing 'Boxes' to Printer");
        Pause();
        PrintBoxes();
        if (s_.PageLayout == 2)
            c_.NewPage();
        StatusText(" Event:  Sending Clues to Printer");
        Pause();
        PrintClues();
        if (copy != copies)
            c_.NewPage(); // every copy starts on a page of its own
    }
    // The result is not needed here: on failure the control has already shown the message, and the
    // status goes back to idle either way.
    c_.EndDoc();
    StatusText(" Event:  Idle");
    host.SetActionLabel(QStringLiteral(" Action:  Idle"));
    Pause();
    host.SetPointer(HostPointer::Arrow);
}

// Makes one copy whatever CopyCount says; with preview on, EndDoc leaves the pages in the control.
void PrintLayout::PreviewPuzzle() {
    c_.SetPreview(true);
    c_.StartDoc();
    c_.SetTitle(s_.PuzzleTitle);
    StatusText(" Event:  Sending Title to Preview");
    Pause();
    PrintTitle();
    if (s_.WithSolution == 1) {
        StatusText(" Event:  Sending Puzzle Letters to Preview");
        Pause();
        PrintSolution();
    }
    StatusText(" Event:  Drawing 'Boxes' to Preview");
    Pause();
    PrintBoxes();
    if (s_.PageLayout == 2)
        c_.NewPage();
    StatusText(" Event:  Sending Clues to Preview");
    Pause();
    PrintClues();
    c_.EndDoc();
    StatusText(" Event:  Idle");
    Pause();
}

void PrintLayout::PrintTitle() {
    c_.SetFont(s_.TitleFontName, TitlePoints);
    const double w = c_.MeasureText(s_.PuzzleTitle).width();
    // A title 3000 wide starts at (11500 - 3000) / 2 = 4250. One wider than the page gets a
    // negative x, which DrawText moves to its left limit.
    c_.SetPosition(IntOf((PageWidth - w) / 2), TitleTop);
    if (!s_.PuzzleTitle.isEmpty())
        c_.DrawText(s_.PuzzleTitle);
    c_.SetFont(QString::fromLatin1(SmallFontName), SmallPoints);
}

// The grid area holds LargerSpan + 1 squares along the used area's longer side (GridFit), and the
// squares are centred across the page from the box base down, so the grid never runs off the paper
// or into a clue list that starts under it; the screen's picture fits the grid the same way.
int PrintLayout::Squares() const {
    return GridFit::Squares(s_);
}

int PrintLayout::CellWidth() const {
    return GridFit::Cell(s_.GridPrintWidth, s_);
}

int PrintLayout::CellHeight() const {
    return GridFit::Cell(s_.GridPrintHeight, s_);
}

int PrintLayout::GridLeft() const {
    return GridFit::CentredStart(PageWidth, GridFit::Columns(s_), CellWidth());
}

// Columns count from the first used one: with GridLeft 2000, cells 400 wide and FirstColumn 3,
// column 5 starts at 2000 + 2 * 400 = 2800.
int PrintLayout::BoxLeft(int column) const {
    return GridLeft() + (column - s_.FirstColumn) * CellWidth();
}

int PrintLayout::BoxTop(int row) const {
    return BoxBase + (row - s_.FirstRow) * CellHeight();
}

void PrintLayout::PrintSolution() {
    c_.SetFont(QString::fromLatin1(SmallFontName), SmallPoints);
    const int cw = CellWidth();
    const int ch = CellHeight();
    if (cw <= 0 || ch <= 0)
        return;
    for (int r = s_.FirstRow; r <= s_.LastRow; ++r) {
        // 60 above the box centre, as the letter base lies 60 above the box base.
        s_.PrintY = static_cast<int16_t>(BoxTop(r) + IntOf(ch / 2.0) - (BoxBase - LetterBase));
        for (int c = s_.FirstColumn; c <= s_.LastColumn; ++c) {
            // Set afresh for each letter because DrawText moves x. In a 400 by 400 box the letter
            // starts 200 - 60 = 140 right of and below the corner.
            c_.SetPosition(BoxLeft(c) + IntOf(cw / 2.0) - LetterShift, s_.PrintY);
            c_.DrawText(s_.LetterGrid.Contains(r, c) ? s_.LetterGrid.Letter(r, c) : QString());
        }
    }
}

void PrintLayout::PrintBoxes() {
    c_.SetFontName(QString::fromLatin1(SmallFontName));
    const int cw = CellWidth();
    const int ch = CellHeight();
    if (cw <= 0 || ch <= 0)
        return;
    const int acrossCount = ValidCount(s_.AcrossCount);
    const int downCount = ValidCount(s_.DownCount);
    for (int r = s_.FirstRow; r <= s_.LastRow; ++r) {
        for (int c = s_.FirstColumn; c <= s_.LastColumn; ++c) {
            if (!s_.LetterGrid.Contains(r, c) || s_.LetterGrid.Occupied(r, c) != 1)
                continue;
            const int x0 = BoxLeft(c);
            const int y0 = BoxTop(r);
            const int x1 = x0 + cw;
            const int y1 = y0 + ch;
            c_.SetLineWidth(BoxLineWidth);
            // Each box draws all four sides, so neighbours draw their common side twice, at the
            // same coordinates.
            c_.DrawLine(x0, y0, x1, y0);
            c_.DrawLine(x0, y1, x1, y1);
            c_.DrawLine(x0, y0, x0, y1);
            c_.DrawLine(x1, y0, x1, y1);
            // Draws the clue number if the word starts in this box. Where an across and a down
            // word both start here it draws twice, from the same corner.
            auto number = [&](const WordPlacement& p) {
                if (p.StartRow != r || p.StartColumn != c)
                    return;
                c_.SetPosition(x0, y0);
                c_.SetNumberEmphasis(true);
                c_.SetFontSize(NumberPoints);
                c_.DrawNumber(p.ClueNumber);
                c_.SetFontSize(AfterNumberPoints);
            };
            for (int k = 1; k <= acrossCount; ++k)
                number(s_.AcrossPlacements[k]);
            for (int k = 1; k <= downCount; ++k)
                number(s_.DownPlacements[k]);
        }
    }
}

// The limits belong to the larger size: 12 words give 13.5 points, 13 to 17 give 11, and 18 or
// more give 9.
double PrintLayout::CluePoints(int wordCount) {
    if (wordCount <= 12)
        return 13.5;
    if (wordCount <= 17)
        return 11;
    return 9;
}

void PrintLayout::PrintClues() {
    // Comes first because the widths and line spacing measured below depend on the current font.
    c_.SetFont(s_.CluesFontName, CluePoints(s_.WordCount));
    MeasureClueLeft();
    PrintAcrossClues();
    PrintDownClues();
    // The lists have moved CluesTop down the page; this puts it back for the next copy or run.
    s_.CluesTop = s_.PageLayout == 1 ? 9000 : 1000;
}

// Centres the lists by their widest clue, without its number: 6000 wide gives 2750. If no clue has
// any width, ClueLeft keeps its earlier value.
void PrintLayout::MeasureClueLeft() {
    double widest = 0;
    const int count = ValidCount(s_.WordCount);
    for (int k = 1; k <= count; ++k)
        widest = std::max(widest, c_.MeasureText(s_.Descriptions[k]).width());
    // A clue wider than many pages puts the list at the left, not wherever its far-off start
    // would land in 16 bits.
    if (widest > 0)
        s_.ClueLeft = static_cast<int16_t>(std::max(IntOf((PageWidth - widest) / 2), int(INT16_MIN)));
    // A widest clue of 11000 gives 250, below the floor of 300, so the list starts at 200.
    if (s_.ClueLeft < ClueLeftFloor)
        s_.ClueLeft = ClueLeftLow;
}

// Same formula as the step DrawText uses for wrapped lines, so a wrapped clue is spaced like
// separate ones: height 270 gives 324.
int PrintLayout::LineSpacing() const {
    return IntOf(c_.MeasureText(QStringLiteral("M")).height() * 6 / 5);
}

void PrintLayout::DrawClueLine(int number, int wordIndex) {
    // Must precede SetPosition, since a page change resets PrintY.
    CheckPageEnd();
    c_.SetPosition(s_.ClueLeft, s_.PrintY);
    c_.DrawNumber(number);
    c_.DrawText(QStringLiteral(".  "));
    c_.DrawText(decltype(s_.Descriptions)::InRange(wordIndex) ? s_.Descriptions[wordIndex] : QString());
    // Taken from CurrentY because a long clue wraps and leaves y on its last line.
    s_.PrintY = static_cast<int16_t>(c_.CurrentY() + LineSpacing());
}

void PrintLayout::PrintAcrossClues() {
    s_.PrintY = s_.CluesTop;
    const int spacing = LineSpacing();
    c_.SetPosition(s_.ClueLeft, s_.PrintY);
    c_.SetHeadingEmphasis(true);
    c_.DrawText(QStringLiteral("Across"));
    c_.SetHeadingEmphasis(false);
    s_.PrintY = static_cast<int16_t>(s_.PrintY + spacing);
    const int count = ValidCount(s_.AcrossCount);
    for (int k = 1; k <= count; ++k) {
        const WordPlacement& p = s_.AcrossPlacements[k];
        DrawClueLine(p.ClueNumber, p.WordIndex);
    }
    // Hands the height below the last across clue to PrintDownClues.
    s_.CluesTop = s_.PrintY;
}

void PrintLayout::PrintDownClues() {
    s_.PrintY = s_.CluesTop;
    const int spacing = LineSpacing();
    CheckPageEnd();
    c_.SetPosition(s_.ClueLeft, s_.PrintY);
    c_.SetHeadingEmphasis(true);
    c_.DrawText(QStringLiteral("Down"));
    c_.SetHeadingEmphasis(false);
    s_.PrintY = static_cast<int16_t>(c_.CurrentY() + spacing);
    const int acrossCount = ValidCount(s_.AcrossCount);
    const int downCount = ValidCount(s_.DownCount);
    int highest = 0;
    for (int k = 1; k <= acrossCount; ++k)
        highest = std::max<int>(highest, s_.AcrossPlacements[k].ClueNumber);
    for (int k = 1; k <= downCount; ++k)
        highest = std::max<int>(highest, s_.DownPlacements[k].ClueNumber);
    // Puts the down clues in number order without sorting the placements: 5, 2, 7 print as 2, 5,
    // 7. Numbers without a down word draw nothing.
    for (int n = 1; n <= highest; ++n) {
        for (int k = 1; k <= downCount; ++k) {
            const WordPlacement& p = s_.DownPlacements[k];
            if (p.ClueNumber == n)
                DrawClueLine(p.ClueNumber, p.WordIndex);
        }
    }
}

// Tests the height of the last drawn line, not of the next: after a line at 13000 one more still
// goes on this page, after 13001 a new page starts.
void PrintLayout::CheckPageEnd() {
    if (c_.CurrentY() < PageEnd)
        return;
    c_.NewPage();
    s_.PrintY = NewPageTop;
    if (c_.Preview() && onPageEnd_)
        onPageEnd_();
}
