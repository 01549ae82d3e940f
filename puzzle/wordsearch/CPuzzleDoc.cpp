/*
 * Keeps the word search document: lays the words out in the letter grid, carries out the commands
 * that change it, and stores and restores it. PlaceWords is the centre, and every change here that
 * needs a new layout (shape click, word list, property sheet, Redo) calls it, then sets the
 * modified flag, then refreshes. The layout follows the sequence of a program-wide random
 * generator seeded in the constructor, so an added or reordered draw changes the puzzles that
 * result. Read fills the same fields from a file, and ReadState must follow it because it relies
 * on NoWords.
 */
#include "wordsearch/CPuzzleDoc.h"

#include "framework/CommandIds.h"
#include "framework/Prompter.h"
#include "page/RunProperties.h"
#include "wordsearch/RunTimeRandom.h"

#include <cstring>

namespace {
// The runner lives in a function-local static, so it exists from the first call on, even one made
// during the start-up of another source file. It is empty until SetWordListRunner fills it, and
// HasWordListRunner tests just that.
WordListRunner& WordListHook() {
    static WordListRunner runner;
    return runner;
}

// Changes the 26 unaccented letters and no other byte, whatever the locale: 'e' becomes 'E', while
// digits and bytes above 127 come back as they were.
uint8_t UpperCase(uint8_t c) {
    return (c >= 'a' && c <= 'z') ? uint8_t(c - 'a' + 'A') : c;
}

constexpr int kPropertiesDifficultyPage = 4;
} // namespace

void SetWordListRunner(WordListRunner runner) {
    WordListHook() = std::move(runner);
}

bool HasWordListRunner() {
    return bool(WordListHook());
}

// The generator is shared, so creating a second document also restarts the sequence that an
// already open one draws from. Nothing after the seeding here may draw a number, which is why the
// grid is cleared instead of laid out.
CPuzzleDoc::CPuzzleDoc(QObject* parent) : CPageDocument(parent) {
    PropertiesPage = 0;
    RunTimeRandom::Seed(0);
    // Defined values from the start; only ResetDocument and reading a file give a layout.
    ResetFields();
    ResetFonts();
    ClearGrid();
    AddCommands();
}

// The length is bounded by the capacity, so at most 30 bytes are read. A word with a NUL inside it
// would end there.
QByteArray CPuzzleDoc::Word(int k) const {
    const WordBuffer& w = WordStrings[size_t(k)];
    return QByteArray(w.data(), qsizetype(strnlen(w.data(), kWordCapacity)));
}

void CPuzzleDoc::SetWord(int k, const QByteArray& word) {
    WordBuffer& w = WordStrings[size_t(k)];
    // The buffer has 31 bytes and at most 30 are copied, so the zero fill leaves the last one as
    // terminator. It also removes the tail of a longer word stored there before.
    w.fill('\0');
    std::memcpy(w.data(), word.constData(), size_t(std::min<qsizetype>(word.size(), kWordCapacity)));
}

// Changes only the texts and the count. The grid, the placements and PlacedWords still describe
// the old list until the caller runs PlaceWords. Buffers past the new count keep their old text,
// which NoWords hides.
void CPuzzleDoc::SetWords(const QList<QByteArray>& words) {
    const int n = int(std::min<qsizetype>(words.size(), kMaxWords));
    for (int k = 0; k < n; ++k)
        SetWord(k, words[k]);
    NoWords = uint16_t(n);
}

void CPuzzleDoc::ResetFields() {
    Width = 10;
    Height = 10;
    NoWords = 0;
    page_.Centre = 0;
    page_.TopBorder[0] = page_.TopBorder[1] = 0;
    page_.LeftBorder[0] = page_.LeftBorder[1] = 0;
    page_.Title.clear();
    DownWords = DiagWords = ReverseWords = 1;
    page_.ShowAnswers = page_.ShowClues = page_.ShowGrid = page_.ShowBorder = 1;
    page_.TitleColour = Colour::Black;
    page_.PuzzleTextColour = Colour::Red;
    page_.ClueTextColour = Colour::Black;
    page_.OutlineColour = Colour::Black;
    page_.GridColour = Colour::Black;
    page_.BackgroundColour = Colour::PaleYellow;
    page_.Locked = 0;
    // Every square of the 30 by 30 mask is put into the shape, not just the 10 by 10 in use, so a
    // later larger size starts without holes.
    for (auto& column : ShapeMask)
        column.fill(1);
}

void CPuzzleDoc::ResetFonts() {
    page_.textfont = FontRecord::Default();
    page_.titlefont = page_.textfont;
}

// ResetFields has to come first, since PlaceWords works from the size, levels, shape and count it
// sets. With the count at 0 the layout places no word and simply fills the 10 by 10 grid with 100
// random letters.
bool CPuzzleDoc::ResetDocument() {
    ResetFields();
    PlaceWords();
    ResetFonts();
    return true;
}

void CPuzzleDoc::ClearGrid() {
    for (auto& column : GridLetters)
        column.fill(' ');
    for (auto& column : AnswerMask)
        column.fill(0);
}

// Yields one of the eight unit steps, never (0, 0). The base step runs right, down or diagonally
// to the right, and the last draw may turn it round: (1, -1), up to the right, becomes (-1, 1),
// down to the left. The diagonal level is asked first, so the down level counts only for words
// that are not diagonal.
void CPuzzleDoc::ChooseDirection(int32_t& dx, int32_t& dy) {
    if (Chance(DiagWords)) {
        dx = 1;
        dy = Chance(2) ? -1 : 1;
    } else if (Chance(DownWords)) {
        dx = 0;
        dy = 1;
    } else {
        dx = 1;
        dy = 0;
    }
    if (Chance(ReverseWords)) {
        dx = -dx;
        dy = -dy;
    }
}

void CPuzzleDoc::PlaceWords() {
    ClearGrid();
    PlacedWords = 0;
    // The size is kept within the arrays by every writer; clamp once more so no index can pass them.
    const int width = std::clamp(int(Width), 1, kMaxSize);
    const int height = std::clamp(int(Height), 1, kMaxSize);
    // Words are placed in list order and never moved again, so later ones must fit around earlier
    // ones.
    const int words = std::min(int(NoWords), kMaxWords);
    for (int k = 0; k < words; ++k) {
        // The word in its buffer: no copy, the loop below runs up to 4000 tries.
        const char* word = WordStrings[size_t(k)].data();
        const int len = int(strnlen(word, kWordCapacity));
        // Both sides are checked although a straight word needs only one, because the direction is
        // drawn later and may be any. A 12-letter word is therefore refused in a 15 by 10 grid.
        // Returning here leaves PlacedWords at k and the free squares blank.
        if (width < len || height < len) {
            prompter().Message(
                QStringLiteral("The word [%1] is too long to fit. Make the puzzle at least %2 in size")
                    .arg(QString::fromLatin1(word, len))
                    .arg(len),
                MsgButtons::Ok, MsgIcon::None);
            return;
        }
        bool placed = false;
        for (int attempt = 0; attempt < kTries && !placed; ++attempt) {
            int32_t dx = 0, dy = 0;
            ChooseDirection(dx, dy);
            // The start is drawn only from squares where the whole word stays inside the grid, so
            // the loops below need no bounds check. With width 10 and 4 letters, dx = 1 allows
            // columns 0 to 6 (last letter at most in 9), dx = -1 allows 3 to 9 (last letter at
            // least in 0), and dx = 0 allows all ten.
            const int32_t x = RandomInt(dx < 0 ? len - 1 : 0, dx > 0 ? width - len : width - 1);
            const int32_t y = RandomInt(dy < 0 ? len - 1 : 0, dy > 0 ? height - len : height - 1);
            // The whole word is tested before anything is written, so a failed try leaves no
            // letters behind. Each new try draws direction and start again.
            bool fits = true;
            for (int i = 0; i < len && fits; ++i) {
                const int c = x + i * dx;
                const int r = y + i * dy;
                const char here = GridLetters[size_t(c)][size_t(r)];
                fits = ShapeMask[size_t(c)][size_t(r)] != 0 && (here == ' ' || here == word[i]);
            }
            if (!fits)
                continue;
            for (int i = 0; i < len; ++i) {
                const size_t c = size_t(x + i * dx);
                const size_t r = size_t(y + i * dy);
                GridLetters[c][r] = char(UpperCase(uint8_t(word[i])));
                AnswerMask[c][r] = 1;
            }
            // The first square and the step are enough to find the word again: letter i stands at
            // (x + i * dx, y + i * dy). From (7, 2) with step (-1, 1), four letters end at (4, 5).
            WordX[size_t(k)] = x;
            WordY[size_t(k)] = y;
            WordDX[size_t(k)] = dx;
            WordDY[size_t(k)] = dy;
            PlacedWords = k + 1;
            placed = true;
        }
        // The words placed so far stay in the grid and PlacedWords counts just those. The random
        // fill below is skipped, as it is for a word that is too long.
        if (!placed) {
            prompter().Message(QStringLiteral("Failed to fit this puzzle into the grid Try Redo a few times, "
                                              "or make the puzzle larger"),
                               MsgButtons::Ok, MsgIcon::None);
            return;
        }
    }
    // Runs only after the last word is in, because a filler letter would block the squares it
    // took. Squares cut out of the shape get a letter too, since the mask is not consulted here.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (GridLetters[size_t(c)][size_t(r)] == ' ')
                GridLetters[size_t(c)][size_t(r)] = char(RandomInt('A', 'Z'));
}

bool CPuzzleDoc::ToggleShape(int column, int row, QObject* sender) {
    // The mask has 30 by 30 squares, but only those within Width and Height belong to the puzzle.
    // A click beyond them changes nothing and does not mark the document modified.
    if (column < 0 || row < 0 || column >= Width || row >= Height || column >= kMaxSize || row >= kMaxSize)
        return false;
    int32_t& cell = ShapeMask[size_t(column)][size_t(row)];
    cell = Toggled(cell);
    PlaceWords();
    SetModifiedFlag(true);
    Refresh(sender);
    return true;
}

void CPuzzleDoc::AddCommands() {
    AddPageCommands();
    AddCommand(
        Cmd::WordList, [this] { OnWordList(); }, [](CommandState& s) { s.enabled = HasWordListRunner(); });
    AddCommand(Cmd::Redo, [this] { OnRedo(); });
    // The Difficulty command opens the difficulty page itself, not the page before it.
    AddCommand(
        Cmd::DifficultyProps, [this] { OpenProperties(kPropertiesDifficultyPage); },
        [](CommandState& s) { s.enabled = HasPropertiesRunner(); });
    AddCommand(
        Cmd::ShowBorder, [this] { ToggleShowFlag(&PageSettings::ShowBorder); },
        [this](CommandState& s) { s.checked = page_.ShowBorder != 0; });
}

void CPuzzleDoc::OnWordList() {
    if (!HasWordListRunner())
        return;
    // The dialog gets a local count, so a cancelled one leaves NoWords untouched. After a
    // confirmed one the count is limited to 40 before PlaceWords uses it as an index bound.
    uint16_t count = NoWords;
    if (!WordListHook()(*this, count))
        return;
    NoWords = std::min<uint16_t>(count, kMaxWords);
    PlaceWords();
    SetModifiedFlag(true);
    Refresh();
}

void CPuzzleDoc::OnRedo() {
    PlaceWords();
    SetModifiedFlag(true);
    Refresh();
}

CPageDocument::SheetValues CPuzzleDoc::GetSheetValues() const {
    SheetValues v;
    v.page = page_;
    v.width = Width;
    v.height = Height;
    v.DownWords = DownWords;
    v.DiagWords = DiagWords;
    v.ReverseWords = ReverseWords;
    return v;
}

// The layout is redone even when only a colour or the title changed, so confirming the sheet moves
// the words. The shape is kept, including squares that a smaller size now hides.
void CPuzzleDoc::ApplySheetValues(const SheetValues& v) {
    // Only what the sheet edits; the lock, the borders and the crossword's fields stay as they are.
    page_.Title = v.page.Title.left(PageSettings::kTitleCapacity);
    page_.ShowAnswers = v.page.ShowAnswers;
    page_.ShowClues = v.page.ShowClues;
    page_.ShowGrid = v.page.ShowGrid;
    page_.ShowBorder = v.page.ShowBorder;
    page_.Centre = v.page.Centre;
    page_.TitleColour = v.page.TitleColour;
    page_.PuzzleTextColour = v.page.PuzzleTextColour;
    page_.ClueTextColour = v.page.ClueTextColour;
    page_.OutlineColour = v.page.OutlineColour;
    page_.GridColour = v.page.GridColour;
    page_.BackgroundColour = v.page.BackgroundColour;
    page_.titlefont = v.page.titlefont;
    page_.textfont = v.page.textfont;
    Width = uint16_t(std::clamp(v.width, 1, kMaxSize));
    Height = uint16_t(std::clamp(v.height, 1, kMaxSize));
    DownWords = v.DownWords;
    DiagWords = v.DiagWords;
    ReverseWords = v.ReverseWords;
    PlaceWords();
    SetModifiedFlag(true);
    Refresh();
}

void CPuzzleDoc::LayoutPage(Surface& surface) {
    drawer_.Layout(surface, *this);
}

void CPuzzleDoc::DrawPage(Surface& surface) {
    drawer_.Draw(surface, *this);
}

// A cancelled wizard returns false before the history is reset. The flag is cleared at the start,
// not after the wizard, so changes applied through ApplySheetValues leave the new document
// modified.
bool CPuzzleDoc::OnNewDocument(bool runWizard) {
    SetModifiedFlag(false);
    ResetDocument();
    if (runWizard && HasPropertiesRunner()) {
        int startPage = 0; // the wizard's own start page; PropertiesPage is left alone
        if (!RunProperties(*this, true, startPage))
            return false;
    }
    // Undo goes back as far as the puzzle as it first shows, after its wizard.
    ResetHistory();
    return true;
}

// The ".pzl" stream: magic, version, then tagged fields in any order up to "end". The writer always
// writes version 6 with every tag in one order, so a file read and saved again is the same bytes.

void CPuzzleDoc::RefuseFile(const QString& message) {
    prompter().Message(message, MsgButtons::Ok, MsgIcon::Stop);
    // The exception leaves Read at once, so callers need no return after it. Fields read before
    // the bad one have already replaced the old values.
    throw ArchiveFormatError();
}

void CPuzzleDoc::Read(ArchiveReader& ar) {
    const QString notWordSearch = QStringLiteral("This is not a valid word search file");
    if (ar.ReadInt32() != kMagic)
        RefuseFile(notWordSearch);
    const int32_t version = ar.ReadInt32();
    // Versions 4 to 6 are accepted. For 4 and 5 the document is first reset with a full layout, so
    // tags such a file lacks keep usable defaults, letters included.
    if (version > kVersion || version < 4)
        RefuseFile(QStringLiteral("The file is not compatible with this version of the program"));
    if (version < kVersion) {
        prompter().Message(
            QStringLiteral("The file was created with an older version of the program. It will be "
                           "automatically updated to the latest version."),
            MsgButtons::Ok, MsgIcon::Information);
        ResetDocument();
    } else {
        // A current file is read as it stands, without a layout, so the generator is left where the
        // constructor put it; the defaults only cover tags the file lacks.
        ResetFields();
        ResetFonts();
    }

    // Sizes and counts index fixed arrays: a value beyond them refuses the file.
    auto readSize = [&] {
        const uint16_t v = ar.ReadUInt16();
        if (v < 1 || v > kMaxSize)
            RefuseFile(notWordSearch);
        return v;
    };
    auto readInt32s = [&](int32_t* out, int count) {
        for (int i = 0; i < count; ++i)
            out[i] = ar.ReadInt32();
    };

    for (;;) {
        // A tag carries no length, so an unknown one cannot be skipped and must refuse the file.
        // When a tag appears twice, the later value wins.
        const QByteArray tag = ar.ReadString();
        if (tag == "end")
            break;
        if (tag == "Width") {
            Width = readSize();
        } else if (tag == "Height") {
            Height = readSize();
        } else if (tag == "NoWords") {
            const uint16_t n = ar.ReadUInt16();
            if (n > kMaxWords)
                RefuseFile(notWordSearch);
            NoWords = n;
        } else if (tag == "Centre") {
            page_.Centre = ar.ReadInt32();
        } else if (tag == "TopBorder") {
            readInt32s(page_.TopBorder, 2);
        } else if (tag == "LeftBorder") {
            readInt32s(page_.LeftBorder, 2);
        } else if (tag == "DownWords") {
            DownWords = ar.ReadInt32();
        } else if (tag == "DiagWords") {
            DiagWords = ar.ReadInt32();
        } else if (tag == "ReverseWords") {
            ReverseWords = ar.ReadInt32();
        } else if (tag == "Locked") {
            page_.Locked = ar.ReadInt32();
        } else if (tag == "Title") {
            page_.SetTitleFromFile(ar.ReadString());
        } else if (tag == "arrays") {
            // The number of squares comes from Width and Height as read so far, so both tags must
            // stand before this one and before "shape", or the reader loses its place in the
            // stream. Squares go column by column, each a letter byte and a 32-bit mark, which
            // makes 500 bytes for a 10 by 10 grid.
            for (int c = 0; c < Width; ++c)
                for (int r = 0; r < Height; ++r) {
                    GridLetters[size_t(c)][size_t(r)] = char(ar.ReadByte());
                    AnswerMask[size_t(c)][size_t(r)] = ar.ReadInt32();
                }
        } else if (tag == "shape") {
            for (int c = 0; c < Width; ++c)
                for (int r = 0; r < Height; ++r)
                    ShapeMask[size_t(c)][size_t(r)] = ar.ReadInt32();
        } else if (tag == "words") {
            // Depends on NoWords in the same way. A word over 30 characters refuses the file here,
            // where SetWord alone would silently cut it.
            for (int k = 0; k < NoWords; ++k) {
                const QByteArray word = ar.ReadString();
                if (word.size() > kWordCapacity)
                    RefuseFile(notWordSearch);
                SetWord(k, word);
                WordX[size_t(k)] = ar.ReadInt32();
                WordY[size_t(k)] = ar.ReadInt32();
                WordDX[size_t(k)] = ar.ReadInt32();
                WordDY[size_t(k)] = ar.ReadInt32();
            }
        } else if (tag == "textfont") {
            page_.textfont = FontRecord::FromBytes(ar.ReadBytes(FontRecord::kSize));
        } else if (tag == "titlefont") {
            page_.titlefont = FontRecord::FromBytes(ar.ReadBytes(FontRecord::kSize));
        } else if (tag == "show") {
            page_.ShowAnswers = ar.ReadInt32();
            page_.ShowClues = ar.ReadInt32();
            page_.ShowGrid = ar.ReadInt32();
            page_.ShowBorder = ar.ReadInt32();
        } else if (tag == "colour") {
            page_.TitleColour = ar.ReadUInt32();
            page_.PuzzleTextColour = ar.ReadUInt32();
            page_.ClueTextColour = ar.ReadUInt32();
            page_.OutlineColour = ar.ReadUInt32();
            page_.GridColour = ar.ReadUInt32();
            page_.BackgroundColour = ar.ReadUInt32();
        } else {
            RefuseFile(QStringLiteral("This is not a valid word search file (bad tag)"));
        }
    }
    // The stored placements are the layout the file shows.
    PlacedWords = NoWords;
}

// The tag order is part of the format: the sizes come before the arrays they measure and the count
// before the words. A new field needs its tag here and a matching branch in Read, with the same
// types in the same order.
void CPuzzleDoc::Write(ArchiveWriter& ar) const {
    ar.WriteInt32(kMagic);
    ar.WriteInt32(kVersion);
    ar.WriteString("Width");
    ar.WriteUInt16(Width);
    ar.WriteString("Height");
    ar.WriteUInt16(Height);
    ar.WriteString("NoWords");
    ar.WriteUInt16(NoWords);
    ar.WriteString("Centre");
    ar.WriteInt32(page_.Centre);
    ar.WriteString("TopBorder");
    ar.WriteInt32(page_.TopBorder[0]);
    ar.WriteInt32(page_.TopBorder[1]);
    ar.WriteString("LeftBorder");
    ar.WriteInt32(page_.LeftBorder[0]);
    ar.WriteInt32(page_.LeftBorder[1]);
    ar.WriteString("DownWords");
    ar.WriteInt32(DownWords);
    ar.WriteString("DiagWords");
    ar.WriteInt32(DiagWords);
    ar.WriteString("ReverseWords");
    ar.WriteInt32(ReverseWords);
    ar.WriteString("Locked");
    ar.WriteInt32(page_.Locked);
    ar.WriteString("Title");
    ar.WriteString(page_.Title);
    // Bounds the loops by the arrays, as for the words further down.
    const int width = std::min(int(Width), kMaxSize);
    const int height = std::min(int(Height), kMaxSize);
    ar.WriteString("arrays");
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            ar.WriteByte(uint8_t(GridLetters[size_t(c)][size_t(r)]));
            ar.WriteInt32(AnswerMask[size_t(c)][size_t(r)]);
        }
    ar.WriteString("shape");
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            ar.WriteInt32(ShapeMask[size_t(c)][size_t(r)]);
    ar.WriteString("words");
    const int words = std::min(int(NoWords), kMaxWords);
    for (int k = 0; k < words; ++k) {
        ar.WriteString(Word(k));
        ar.WriteInt32(WordX[size_t(k)]);
        ar.WriteInt32(WordY[size_t(k)]);
        ar.WriteInt32(WordDX[size_t(k)]);
        ar.WriteInt32(WordDY[size_t(k)]);
    }
    ar.WriteString("textfont");
    // Read takes exactly FontRecord::kSize bytes for each font and no length is stored, so ToBytes
    // has to deliver that many.
    const QByteArray textfont = page_.textfont.ToBytes();
    ar.WriteBytes(textfont.constData(), textfont.size());
    ar.WriteString("titlefont");
    const QByteArray titlefont = page_.titlefont.ToBytes();
    ar.WriteBytes(titlefont.constData(), titlefont.size());
    ar.WriteString("show");
    ar.WriteInt32(page_.ShowAnswers);
    ar.WriteInt32(page_.ShowClues);
    ar.WriteInt32(page_.ShowGrid);
    ar.WriteInt32(page_.ShowBorder);
    ar.WriteString("colour");
    ar.WriteUInt32(page_.TitleColour);
    ar.WriteUInt32(page_.PuzzleTextColour);
    ar.WriteUInt32(page_.ClueTextColour);
    ar.WriteUInt32(page_.OutlineColour);
    ar.WriteUInt32(page_.GridColour);
    ar.WriteUInt32(page_.BackgroundColour);
    ar.WriteString("end");
}

// Writes the mask in full, 900 squares, whatever the size. Read sets squares outside the stored
// size back to uncut, so without this a hole in column 9 would be lost once the width had been cut
// to 8.
void CPuzzleDoc::WriteState(ArchiveWriter& ar) const {
    ar.WriteInt32(PlacedWords);
    for (const auto& column : ShapeMask)
        for (int32_t square : column)
            ar.WriteInt32(square);
}

void CPuzzleDoc::ReadState(ArchiveReader& ar) {
    // Read has just set PlacedWords to NoWords, and the true count replaces it here. The clamp
    // keeps it within the list: with 12 words, a stored 15 becomes 12.
    PlacedWords = std::clamp(ar.ReadInt32(), 0, int32_t(NoWords));
    for (auto& column : ShapeMask)
        for (int32_t& square : column)
            square = ar.ReadInt32();
}
