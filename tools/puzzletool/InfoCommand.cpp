// puzzletool info: a JSON description of a word search, crossword or generator file.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "DocumentFiles.h"
#include "GeneratorInfo.h"
#include "Help.h"
#include "JsonWriter.h"
#include "ToolError.h"

#include "crossword/CXWordDoc.h"
#include "wordsearch/CPuzzleDoc.h"

#include <cstring>

namespace {

// Document texts are bytes. Latin-1 gives each byte the character of the same code, so no value
// fails to decode, and JsonWriter turns the result into UTF-8.
QString Text(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

// Red sits in the lowest byte and blue in the third, so the bytes are taken from low to high. The
// value 0xFF8000 splits into 00, 80 and FF and gives #0080FF. The zero fill keeps two digits for
// small values, so the text always has seven characters.
QString ColourText(ColourRef c) {
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Must be called inside an open object. The compact object keeps a font on one line.
void WriteFont(JsonWriter& j, const QString& key, const FontRecord& f) {
    j.Key(key).BeginObject(true);
    j.Field(QStringLiteral("face"), Text(f.FaceName()));
    j.Field(QStringLiteral("height"), int(f.height));
    j.Field(QStringLiteral("weight"), int(f.weight));
    j.Field(QStringLiteral("italic"), int(f.italic));
    j.EndObject();
}

// The page settings both documents share; the crossword has Fill Background instead of Show Border.
void WritePage(JsonWriter& j, const PageSettings& p, bool crossword) {
    j.Key(QStringLiteral("page")).BeginObject();
    // Flags go out as the stored integers, not as true or false, so a reader sees the value the
    // document holds.
    j.Field(QStringLiteral("title"), Text(p.Title));
    j.Field(QStringLiteral("locked"), int(p.Locked));
    j.Field(QStringLiteral("showAnswers"), int(p.ShowAnswers));
    j.Field(QStringLiteral("showClues"), int(p.ShowClues));
    j.Field(QStringLiteral("showGrid"), int(p.ShowGrid));
    if (crossword)
        j.Field(QStringLiteral("fillBackground"), int(p.FillBackGround));
    else
        j.Field(QStringLiteral("showBorder"), int(p.ShowBorder));
    j.Field(QStringLiteral("centre"), int(p.Centre));
    j.Key(QStringLiteral("colours")).BeginObject(true);
    j.Field(QStringLiteral("title"), ColourText(p.TitleColour));
    j.Field(QStringLiteral("puzzleText"), ColourText(p.PuzzleTextColour));
    j.Field(QStringLiteral("clueText"), ColourText(p.ClueTextColour));
    j.Field(QStringLiteral("outline"), ColourText(p.OutlineColour));
    j.Field(QStringLiteral("grid"), ColourText(p.GridColour));
    j.Field(QStringLiteral("background"), ColourText(p.BackgroundColour));
    j.EndObject();
    j.Key(QStringLiteral("fonts")).BeginObject();
    WriteFont(j, QStringLiteral("title"), p.titlefont);
    if (crossword) {
        WriteFont(j, QStringLiteral("cross"), p.crossfont);
        WriteFont(j, QStringLiteral("clue"), p.cluefont);
        WriteFont(j, QStringLiteral("number"), p.numfont);
    } else {
        WriteFont(j, QStringLiteral("text"), p.textfont);
    }
    j.EndObject();
    j.EndObject();
}

void DescribeWordSearch(JsonWriter& j, const CPuzzleDoc& d) {
    j.Field(QStringLiteral("type"), "wordsearch");
    j.Field(QStringLiteral("width"), int(d.Width));
    j.Field(QStringLiteral("height"), int(d.Height));
    j.Key(QStringLiteral("levels")).BeginObject(true);
    j.Field(QStringLiteral("down"), int(d.DownWords));
    j.Field(QStringLiteral("diag"), int(d.DiagWords));
    j.Field(QStringLiteral("reverse"), int(d.ReverseWords));
    j.EndObject();
    WritePage(j, d.Page(), false);
    // The arrays are indexed by column first, but the output has one string for each row, so rows
    // form the outer loop. A grid 3 wide and 2 high gives two strings, the first made of cells
    // [0][0], [1][0] and [2][0].
    QStringList grid, shape;
    for (int r = 0; r < d.Height; ++r) {
        QString letters, cut;
        for (int c = 0; c < d.Width; ++c) {
            // Without the cast to uchar a code above 0x7F could count as negative and turn into a
            // different character.
            letters.append(QChar(uchar(d.GridLetters[size_t(c)][size_t(r)])));
            cut.append(d.ShapeMask[size_t(c)][size_t(r)] != 0 ? QLatin1Char('1') : QLatin1Char('0'));
        }
        grid.append(letters);
        shape.append(cut);
    }
    j.StringArray(QStringLiteral("grid"), grid);
    j.StringArray(QStringLiteral("shape"), shape);
    j.Key(QStringLiteral("words")).BeginArray();
    // The position and direction arrays run parallel to the word list, so one index k serves them
    // all. The length is measured on the text just read and so agrees with it.
    for (int k = 0; k < d.NoWords; ++k) {
        const QByteArray w = d.Word(k);
        j.BeginObject(true);
        j.Field(QStringLiteral("text"), Text(w));
        j.Field(QStringLiteral("x"), int(d.WordX[size_t(k)]));
        j.Field(QStringLiteral("y"), int(d.WordY[size_t(k)]));
        j.Field(QStringLiteral("dx"), int(d.WordDX[size_t(k)]));
        j.Field(QStringLiteral("dy"), int(d.WordDY[size_t(k)]));
        j.Field(QStringLiteral("length"), int(w.size()));
        j.EndObject();
    }
    j.EndArray();
}

void DescribeCrossword(JsonWriter& j, const CXWordDoc& d) {
    const CXWordGrid& g = d.Grid();
    j.Field(QStringLiteral("type"), "crossword");
    j.Field(QStringLiteral("width"), int(g.XSize));
    j.Field(QStringLiteral("height"), int(g.YSize));
    WritePage(j, d.Page(), true);
    j.Key(QStringLiteral("boxes")).BeginArray();
    // NoClues bounds the boxes in use, so a crossword without any gives an empty array.
    for (int i = 0; i < g.NoClues; ++i) {
        const ClueItem& b = g.Items[size_t(i)];
        j.BeginObject(true);
        j.Field(QStringLiteral("x"), int(b.XPos));
        j.Field(QStringLiteral("y"), int(b.YPos));
        j.Field(QStringLiteral("length"), int(b.Length));
        j.Field(QStringLiteral("across"), b.Across != 0);
        j.Field(QStringLiteral("number"), int(b.Number));
        j.Field(QStringLiteral("clue"), Text(b.Clue));
        j.Field(QStringLiteral("answer"), Text(b.Answer));
        j.EndObject();
    }
    j.EndArray();
    QStringList letters, states, shape;
    for (int r = 0; r < g.YSize; ++r) {
        QString l, s, o;
        for (int c = 0; c < g.XSize; ++c) {
            l.append(QChar(uchar(g.Letters[size_t(c)][size_t(r)])));
            // Only the sign of the state matters: 0 gives a dot, 1 and 2 both give #, and -1 gives
            // an exclamation mark.
            const int8_t st = g.CellState[size_t(c)][size_t(r)];
            s.append(st == 0 ? QLatin1Char('.') : st > 0 ? QLatin1Char('#') : QLatin1Char('!'));
            o.append(g.Shape[size_t(c)][size_t(r)] != 0 ? QLatin1Char('1') : QLatin1Char('0'));
        }
        letters.append(l);
        states.append(s);
        shape.append(o);
    }
    j.StringArray(QStringLiteral("grid"), letters);
    j.StringArray(QStringLiteral("states"), states);
    j.StringArray(QStringLiteral("shape"), shape);
    // These lines are read from the list the grid already holds and are not rebuilt from the
    // boxes.
    QStringList lines;
    for (int i = 0; i < g.ClueLineCount; ++i)
        lines.append(Text(g.ClueLines[size_t(i)]));
    j.StringArray(QStringLiteral("clueLines"), lines);
}

} // namespace

namespace Commands {

// Chooses a describer by the file's kind and lets it fill a JSON text held in memory. Nothing is
// printed until that text is complete, so a file that cannot be opened or described leaves
// standard output empty.
int Info(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Info());
        return ExitOk;
    }
    if (args.Positionals().size() != 1)
        throw UsageError(QStringLiteral("give exactly one file"));
    const QString path = args.Positionals().first();

    JsonWriter j;
    // The outer object is opened here and closed after the switch. Each describer therefore writes
    // only keys and has to close the containers it opens, or the final EndObject would close the
    // wrong one.
    j.BeginObject();
    switch (DocumentFiles::KindOf(path)) {
    // The braces give doc a scope of its own, since C++ does not let a jump to a later case label
    // pass its initialisation.
    case DocumentFiles::Kind::WordSearch: {
        const auto doc = DocumentFiles::OpenPageDocument(QStringLiteral("info"), path);
        // The cast rests on OpenPageDocument making the class that belongs to the kind just
        // matched, so a new kind needs both to be extended together.
        DescribeWordSearch(j, static_cast<const CPuzzleDoc&>(*doc));
        break;
    }
    case DocumentFiles::Kind::Crossword: {
        const auto doc = DocumentFiles::OpenPageDocument(QStringLiteral("info"), path);
        DescribeCrossword(j, static_cast<const CXWordDoc&>(*doc));
        break;
    }
    case DocumentFiles::Kind::Generator:
        GeneratorInfo::Describe(j, QStringLiteral("info"), path);
        break;
    case DocumentFiles::Kind::Unknown:
        throw BadInput(QStringLiteral("%1: not a .pzl, .xwd or .qg3 file").arg(path));
    }
    j.EndObject();
    Console::Out(j.Data());
    return ExitOk;
}

} // namespace Commands
