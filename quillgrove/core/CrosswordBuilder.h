#pragma once
// Arranges the word list of the generator's state into an interlocking crossword on the 30 by 30
// grid, without randomness: the first word goes across the middle row, every further word must
// cross a placed letter at right angles and touch no other letter. Words that fit nowhere are
// retried, then handed to the Word Changes window; at the end the used area is measured and the
// clues are numbered.
#include <QString>

class GeneratorState;

class CrosswordBuilder {
public:
    static constexpr const char* FailureText =
        "Unspecified error occured during puzzle building.  Perhaps close unnecessary programs and retry.";
    static constexpr const char* FailureTitle = "Quillgrove";

    explicit CrosswordBuilder(GeneratorState& state) : s_(state) {}

    // The whole build; the caller has checked WordsEntered = 1 and PuzzleBuilt = 0 and hands it an
    // empty grid. Returns false when the build failed (the failure message has been shown and the
    // grid and placement lists are empty again).
    bool BuildPuzzle();
    // After Done in Word Changes: retries until a retry places nothing.
    bool RetryAfterChanges();
    // Opens Word Changes for the unplaced words, or measures, numbers and draws the puzzle.
    bool SummarizePuzzle();
    // Removes the unplaced words (with their descriptions) from the list.
    void DropUnplacedWords();
    // No New Words in Word Changes: DropUnplacedWords, MeasureAndNumber and the drawing. A
    // puzzle left with all its letters in one cell cannot be drawn and ends in the failure handler.
    bool DropUnplacedAndDraw();
    // Used area and clue numbers; gives the same result each time it runs on the same grid.
    void MeasureAndNumber();

    // The steps, public so that each can be exercised on its own.
    void PlaceFirstWord();
    void ArrangeWords();
    void RetryUnplaced();
    void ScanGrid();
    void TryCrossingsAt();
    void TryDown();
    void TryAcross();
    bool MayCross(bool down) const;
    void PlaceDown();
    void PlaceAcross();
    void NumberWords();

private:
    bool LettersBefore() const;
    bool LettersAfter() const;
    const QString& CurrentText() const;
    void RetryPassOnce();
    void Summarize();
    void RetryUntilNoProgress();
    template <typename Step> bool Guarded(Step step);
    void Fail();

    GeneratorState& s_;
};
