#pragma once
// A word search: a word list hidden at random in a grid of up to 30 by 30 letters, an optional
// irregular outline of the grid and three difficulty levels. The grid is regenerated from the words,
// size, shape and levels by PlaceWords whenever one of them changes; nothing edits single letters.
// Stored in ".pzl" files: "Puzz", version 6, tagged fields, "end".
#include "page/CPageDocument.h"
#include "wordsearch/CPuzzleDrawer.h"

#include <array>
#include <cstdint>
#include <functional>

class CPuzzleDoc : public CPageDocument {
    Q_OBJECT
public:
    static constexpr int kMaxSize = 30; // columns and rows
    static constexpr int kMaxWords = 40;
    static constexpr int kWordCapacity = 30;      // characters of one word
    static constexpr int kTries = 100;            // placement tries per word
    static constexpr int32_t kMagic = 0x7A7A7550; // "Puzz"
    static constexpr int32_t kVersion = 6;

    using WordBuffer = std::array<char, kWordCapacity + 1>; // NUL-terminated

    // The word list's order and sameness: alphabetical ignoring case (the list box sorts so, and a
    // word equal to a listed one ignoring case is refused).
    static int CompareWords(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }
    template <class T> using Grid = std::array<std::array<T, kMaxSize>, kMaxSize>; // [column][row]

    // Reseeds the program-wide generator with 0, so the first layout of a new document, and the
    // first Redo after opening a current file, repeat from run to run.
    explicit CPuzzleDoc(QObject* parent = nullptr);

    uint16_t Width = 10;
    uint16_t Height = 10;
    uint16_t NoWords = 0;
    Grid<char> GridLetters{};
    Grid<int32_t> AnswerMask{};
    Grid<int32_t> ShapeMask{};
    std::array<WordBuffer, kMaxWords> WordStrings{};
    std::array<int32_t, kMaxWords> WordX{};
    std::array<int32_t, kMaxWords> WordY{};
    std::array<int32_t, kMaxWords> WordDX{};
    std::array<int32_t, kMaxWords> WordDY{};
    int32_t DownWords = 1;
    int32_t DiagWords = 1;
    int32_t ReverseWords = 1;
    // How many words, from the first, the current grid holds: all of them unless the last layout
    // stopped at a word it could not fit. Not stored; the page draws answer lines only for these, so
    // a stale placement of a word never reached is not shown over letters that are not its own.
    int PlacedWords = 0;

    // Word k as stored (the bytes before its terminator).
    QByteArray Word(int k) const;
    // Stores word k, cut to kWordCapacity characters.
    void SetWord(int k, const QByteArray& word);
    // Replaces the whole list (at most kMaxWords words, each cut to kWordCapacity).
    void SetWords(const QList<QByteArray>& words);

    // Defaults of a new document, then a fresh layout. Always true.
    bool ResetDocument();

    // Hides every word along a straight line at a random place and direction, then fills the other
    // squares with random capitals. Reports a word too long or impossible to fit in a message box
    // and stops there, leaving the partial grid.
    void PlaceWords();
    // Column and row step of the next word, drawn from the difficulty levels.
    void ChooseDirection(int32_t& dx, int32_t& dy);
    // Spaces and no answer marks in all 30 by 30 squares.
    void ClearGrid();

    // A design-mode click: cuts the square out of the shape or puts it back, then lays the words out
    // again, marks the document modified and refreshes (sender: the view that asked). False for a
    // square outside the grid.
    bool ToggleShape(int column, int row, QObject* sender = nullptr);

    // CPageDocument
    Kind DocKind() const override { return Kind::WordSearch; }
    SheetValues GetSheetValues() const override;
    void ApplySheetValues(const SheetValues& values) override;
    CPageDrawer& Drawer() override { return drawer_; }
    const CPuzzleDrawer& PuzzleDrawer() const { return drawer_; }
    void LayoutPage(Surface& surface) override;
    void DrawPage(Surface& surface) override;

    // CDocument
    bool OnNewDocument(bool runWizard) override;
    void Read(ArchiveReader& ar) override;
    void Write(ArchiveWriter& ar) const override;
    // Beyond the file: how many words the grid holds, and the shape outside the grid's size.
    void WriteState(ArchiveWriter& ar) const override;
    void ReadState(ArchiveReader& ar) override;

private:
    // Steps of ResetDocument that draw nothing from the generator.
    void ResetFields();
    void ResetFonts();
    void AddCommands();
    void OnWordList();
    void OnRedo();
    // Shows "This is not a valid word search file" and refuses the file.
    [[noreturn]] static void RefuseFile(const QString& message);

    CPuzzleDrawer drawer_;
};

// The word list dialog, installed by the windows: runs on the document's words and, when the person
// confirms, has written the new list into WordStrings and its length into count. Without one
// (headless use) the Word List command is disabled.
using WordListRunner = std::function<bool(CPuzzleDoc& doc, uint16_t& count)>;
void SetWordListRunner(WordListRunner runner);
bool HasWordListRunner();
