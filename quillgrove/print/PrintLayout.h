#pragma once
// The printed page of the generator: the title, optionally the solution letters, the empty boxes
// with their clue numbers and the numbered Across and Down lists, on one page or two. Printing and
// the preview run the same steps; every position is a fixed number in twips on a page 11500 twips
// wide, worked out from the used area and the placements the builder left in the state.
#include <functional>

class GeneratorState;
class PrintControl;

class PrintLayout {
public:
    static constexpr int PageWidth = 11500;
    static constexpr int TitleTop = 500;
    static constexpr double TitlePoints = 24;
    static constexpr int BoxBase = 1150;
    static constexpr int LetterBase = 1090;
    static constexpr int LetterShift = 60;
    static constexpr const char* SmallFontName = "Times New Roman";
    static constexpr double SmallPoints = 8.25;
    static constexpr double NumberPoints = 8;
    static constexpr double AfterNumberPoints = 18;
    static constexpr int PageEnd = 13001;
    static constexpr int NewPageTop = 1000;
    static constexpr int ClueLeftFloor = 300;
    static constexpr int ClueLeftLow = 200;
    static constexpr int BoxLineWidth = 5;

    PrintLayout(GeneratorState& state, PrintControl& control);

    // Prints CopyCount copies on the printer.
    void PrintPuzzle();
    // Makes the preview document (the control keeps it).
    void PreviewPuzzle();
    // Called when the clue list runs onto a new page (the preview enables Next Page then).
    void SetPageEndHandler(std::function<void()> handler) { onPageEnd_ = std::move(handler); }

    // The steps.
    void PrintTitle();
    void PrintSolution();
    void PrintBoxes();
    void PrintClues();
    void MeasureClueLeft();
    void PrintAcrossClues();
    void PrintDownClues();
    void CheckPageEnd();

    // The grid: LargerSpan + 1 squares along the longer side fill the grid area; the used area's
    // columns are centred across the page and its rows start at the box base.
    int Squares() const;
    int CellWidth() const;
    int CellHeight() const;
    int GridLeft() const;
    // Top-left corner of the box of a used column and row.
    int BoxLeft(int column) const;
    int BoxTop(int row) const;
    // Clue lists' font size for a word count: 13.5, 11 or 9 points.
    static double CluePoints(int wordCount);

private:
    void StatusText(const char* text);
    void Pause();
    void DrawClueLine(int number, int wordIndex);
    int LineSpacing() const;

    GeneratorState& s_;
    PrintControl& c_;
    std::function<void()> onPageEnd_;
};
