// Writes the first inputs of every fuzz target with the suite's own writers: documents made the way
// the editor makes them, data and settings files the generator writes, the editor's settings file
// as it keeps it, and the tips file and test files of the tree.
//   fuzz_seeds FOLDER     one subfolder per target, named as the target
#include "FuzzTarget.h"

#include "ContainerDocument.h"
#include "core/GeneratorState.h"
#include "core/PuzzleFile.h"
#include "core/SettingsFile.h"
#include "crossword/CXWordDoc.h"
#include "embed/EmbedMessage.h"
#include "exchange/ExchangeFiles.h"
#include "framework/CompoundFile.h"
#include "framework/IniFile.h"
#include "framework/RecentFileList.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

#include <cstdio>

namespace {

// The folder the seeds go to. main sets it once, as an absolute path, before the first call of
// Seed, and all the functions below write through it.
QDir out;

// Makes the target's subfolder when it is missing and writes the bytes as one whole file. A second
// seed with the same target and name replaces the first, so names have to differ within a target.
// A short write aborts the run rather than leaving a cut-off seed behind.
void Seed(const char* target, const QString& name, const QByteArray& bytes) {
    out.mkpath(QString::fromLatin1(target));
    QFile file(out.filePath(QString::fromLatin1(target) + QLatin1Char('/') + name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzViolated("a seed could not be written");
}

// An unreadable file aborts here, so a wrong path cannot slip through as an empty seed.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FuzzViolated("a file of the tree could not be read");
    return file.readAll();
}

// SUITE_SOURCE_ROOT is fixed when the program is built, so the tree is found whatever the working
// directory is; main has moved that to FuzzHome by the time this runs.
QByteArray SourceFile(const char* relative) {
    return ReadFile(QDir(QStringLiteral(SUITE_SOURCE_ROOT)).filePath(QString::fromLatin1(relative)));
}

// An older version of a stream: the same fields under another version number.
QByteArray WithVersion(QByteArray stream, char version) {
    // The stream came by value, so the caller's bytes keep their version. Only the byte at index 4
    // changes, and the stream must be at least five bytes long.
    stream[4] = version;
    return stream;
}

// The editor's documents: streams for the stream and drawer targets, compound files for the
// container target.
void Document(const QString& name, const QByteArray& stream, bool wordSearch) {
    // One document becomes three seeds. The page_drawer and compound targets take both kinds of
    // document under the same name, so the .pzl or .xwd ending is what keeps fresh.pzl and
    // fresh.xwd apart there.
    Seed(wordSearch ? "pzl_stream" : "xwd_stream", name, stream);
    Seed("page_drawer", name, stream);
    Seed("compound", name, CompoundFile::BuildFile(stream));
}

void WordSearches() {
    CPuzzleDoc fresh;
    fresh.ResetDocument();
    Document(QStringLiteral("fresh.pzl"), fresh.WriteContents(), true);

    CPuzzleDoc animals;
    animals.ResetDocument();
    animals.Width = 12;
    animals.Height = 9;
    animals.Page().Title = "Animals";
    animals.Page().titlefont.height = -24;
    animals.Page().textfont.weight = 700;
    animals.SetWords({"CAT", "DOG", "HORSE", "RABBIT", "ZEBRA"});
    // The count is set beside the list and has to match it, here five words. Both come before
    // PlaceWords, and the stream is taken after it, so the seed holds a puzzle with its words
    // placed.
    animals.NoWords = 5;
    animals.PlaceWords();
    Document(QStringLiteral("animals.pzl"), animals.WriteContents(), true);
    Document(QStringLiteral("animals-v5.pzl"), WithVersion(animals.WriteContents(), 5), true);

    CPuzzleDoc shaped;
    shaped.ResetDocument();
    shaped.Width = 30;
    shaped.Height = 30;
    shaped.DiagWords = 2;
    shaped.ReverseWords = 2;
    // The mask is a disc around column 15, row 15. Row 1 of column 15 gives 14 * 14 = 196, below
    // 200, so the cell is 1; row 0 gives 225, so it is 0. It must be filled before PlaceWords
    // runs.
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 30; ++r)
            shaped.ShapeMask[size_t(c)][size_t(r)] = (c - 15) * (c - 15) + (r - 15) * (r - 15) < 200 ? 1 : 0;
    // The first word has 24 letters, while the disc's middle column has 29 set cells, rows 1 to
    // 29.
    shaped.SetWords({"ALONGERWORDTHATSTILLFITS", "BIRD", "FISH", "OWL"});
    shaped.NoWords = 4;
    shaped.PlaceWords();
    Document(QStringLiteral("shaped.pzl"), shaped.WriteContents(), true);

    // Takes the stream out of the fixture's compound file, since Document wants bare contents and
    // wraps them again itself for the compound target.
    const CompoundFile::ReadResult pond =
        CompoundFile::ReadContents(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/wordsearch/pond.pzl"));
    Document(QStringLiteral("pond.pzl"), pond.contents, true);
}

// Appends an answer box with its clue and answer.
void AddBox(CXWordGrid& grid, int32_t column, int32_t row, int32_t length, bool across, const char* clue,
            const char* answer = "") {
    // The count before the append is the index of the new box, so it has to be read before
    // AppendItem is called.
    const int32_t index = grid.NoClues;
    grid.AppendItem(column, row, length, across);
    grid.Items[index].Clue = clue;
    grid.Items[index].Answer = answer;
}

void Crosswords() {
    CXWordDoc fresh;
    fresh.ResetDocument();
    fresh.Grid().Recompute();
    Document(QStringLiteral("fresh.xwd"), fresh.WriteContents(), false);

    CXWordDoc small;
    small.ResetDocument();
    CXWordGrid& g = small.Grid();
    // Columns run from 0 to 7 and rows from 0 to 5. CAT and CUP share the C at column 0, row 0.
    // XRAYS starts at column 2, row 0, where CAT has its T, which makes the clash. The unanswered
    // box covers columns 1 to 6 of row 4 and crosses the last letter of XRAYS.
    g.Reset(8, 6);
    AddBox(g, 0, 0, 3, true, "Feline pet", "CAT");
    AddBox(g, 0, 0, 3, false, "Drinking vessel", "CUP");
    AddBox(g, 2, 0, 5, false, "Clash: the answer disagrees with its crossing", "XRAYS");
    AddBox(g, 1, 4, 6, true, "No answer yet");
    // The first index is the column: this is the bottom right cell, which no box covers.
    g.Shape[7][5] = 0;
    g.Recompute();
    small.Page().Title = "Small";
    small.Page().FillBackGround = 0;
    Document(QStringLiteral("small.xwd"), small.WriteContents(), false);
    Document(QStringLiteral("small-v1.xwd"), WithVersion(small.WriteContents(), 1), false);

    // The exchange formats: a crossword without clashes written as each, and the test files.
    CXWordDoc clean;
    clean.ResetDocument();
    CXWordGrid& c = clean.Grid();
    // CAT runs along the top row; CUP hangs from its C and TEA from its T, so every crossing
    // agrees.
    c.Reset(3, 3);
    AddBox(c, 0, 0, 3, true, "Feline pet", "CAT");
    AddBox(c, 0, 0, 3, false, "Drinking vessel", "CUP");
    AddBox(c, 2, 0, 3, false, "Hot drink", "TEA");
    c.Recompute();
    clean.Page().Title = "Tea & cats";
    for (const ExchangeFiles::Format format : {ExchangeFiles::Format::Ipuz, ExchangeFiles::Format::Puz}) {
        QByteArray bytes;
        // The error converts to true when the export failed. Its text is printed first because
        // FuzzViolated ends the process.
        if (const ExchangeError e = ExchangeFiles::Export(clean, format, bytes)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.text));
            FuzzViolated("a seed crossword could not be exported");
        }
        // The suffix serves as both the target's name and the file's ending, so a format added to
        // the loop needs a fuzz target named as its suffix.
        const QString suffix = ExchangeFiles::SuffixOf(format);
        Seed(qPrintable(suffix), QStringLiteral("tea.") + suffix, bytes);
    }
    const QDir exchange(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/exchange"));
    for (const QString& name : exchange.entryList({QStringLiteral("*.ipuz")}, QDir::Files))
        Seed("ipuz", name, ReadFile(exchange.filePath(name)));

    const CompoundFile::ReadResult fixture =
        CompoundFile::ReadContents(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/crossword/small.xwd"));
    Document(QStringLiteral("fixture.xwd"), fixture.contents, false);
}

void DataFiles() {
    struct List {
        const char* name;
        const char* title;
        QStringList words;
        QStringList descriptions;
    };
    // Words and descriptions are paired by position, so both lists of an entry need the same
    // length. In changes.qg3 the description of FIX is "Zero", from which the fuzz target types
    // ZERO.
    const List lists[] = {
        {"pets.qg3", "Pets", {"CAT", "DOG"}, {"", ""}},
        // MAZE fits only in the retry, FIX nowhere: Word Changes opens, and the descriptions give
        // what the fuzz target types for them.
        {"changes.qg3",
         "Changes",
         {"CROSSWORD", "MAZE", "FIX", "ZEBRA"},
         {"Puzzle", "Labyrinth", "Zero", "Stripes"}},
        {"long.qg3",
         "A long word",
         {"PUZZLE", QString(40, QLatin1Char('A')), "ZOO", "EXTRA"},
         {"Game", "Too long for the grid", "Animals", "More"}},
    };
    for (const List& l : lists) {
        GeneratorState s;
        s.ClearWords();
        s.PuzzleTitle = QString::fromLatin1(l.title);
        for (int i = 0; i < l.words.size(); ++i) {
            // The generator's lists count from 1: the first word goes to Words[1], and four words
            // fill 1 to 4 with a WordCount of 4.
            s.Words[i + 1] = l.words[i];
            s.Descriptions[i + 1] = l.descriptions[i];
        }
        s.WordCount = int16_t(l.words.size());
        // The writer's file goes to the working directory, which is FuzzHome here; only its bytes
        // are then copied to the seeds.
        const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(l.name));
        if (!PuzzleFile(s).WriteTo(path))
            FuzzViolated("a data file could not be written");
        Seed("qg3", QString::fromLatin1(l.name), ReadFile(path));
    }
    // The prefix keeps the tree's pets.qg3 from replacing the pets.qg3 seeded by the loop above.
    for (const char* fixture : {"pets.qg3", "zoo.qg3"})
        Seed("qg3", QStringLiteral("fixture-") + QString::fromLatin1(fixture),
             ReadFile(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/quillgrove/") +
                      QString::fromLatin1(fixture)));
}

void SettingsFiles() {
    GeneratorState s;
    s.SetStartupDefaults();
    // Both saves go to the same path, so each result has to be seeded before the next save
    // replaces it.
    SettingsFile(s).SaveSettings();
    Seed("generator_settings", QStringLiteral("default.ini"), ReadFile(SettingsFile::SettingsPath()));
    s.PageLayout = 2;
    s.SoundOn = 0;
    s.CluesFontName = QStringLiteral("Liberation Sans");
    SettingsFile(s).SaveSettings();
    Seed("generator_settings", QStringLiteral("two-pages.ini"), ReadFile(SettingsFile::SettingsPath()));
    // The older file as the exit writes it.
    QFile::copy(SettingsFile::SettingsPath(), SettingsFile::OldSettingsPath());
    SettingsFile(s).ExitProgram();
    Seed("generator_settings", QStringLiteral("qg25.ini"), ReadFile(SettingsFile::OldSettingsPath()));
}

void EditorFiles() {
    Seed("tips", QStringLiteral("tips.txt"), SourceFile("puzzle/res/tips.txt"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("seed-puzzle.INI"));
    // Starts from no file, so that the seed holds just what is written below.
    QFile::remove(path);
    IniFile ini(path);
    ini.WriteInt(QStringLiteral("wizard"), QStringLiteral("enable"), 1);
    ini.WriteInt(QStringLiteral("Tip"), QStringLiteral("StartUp"), 0);
    ini.WriteInt(QStringLiteral("Tip"), QStringLiteral("FilePos"), 120);
    ini.WriteString(QStringLiteral("Tip"), QStringLiteral("TimeStamp"),
                    QStringLiteral("Sun Dec 20 02:09:06 2026"));
    RecentFileList recent(ini);
    for (const char* file : {"/home/me/cats.pzl", "/home/me/a folder with a long name/puzzles/small.xwd",
                             "relative & odd.pzl", "/tmp/four.xwd", "/tmp/five.pzl"})
        recent.Add(QString::fromLatin1(file));
    // The file is read while ini and recent are still alive, so this relies on their writes having
    // reached the disk already.
    Seed("puzzle_ini", QStringLiteral("puzzle.INI"), ReadFile(path));
}

// What comes from other programs: a container document with a picture of each kind, a session of
// the embedding protocol as a container opens it, and the thumbnailer's inputs of every kind.
void OutsideFiles() {
    // Whole compound files this time, not the streams inside them: they are embedded and handed to
    // the thumbnailer as files.
    const QByteArray crossword =
        ReadFile(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/crossword/small.xwd"));
    const QByteArray wordSearch =
        ReadFile(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/wordsearch/pond.pzl"));
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open for writing before the image can be saved into it; the bytes land
    // in png.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                           "<rect width=\"20\" height=\"10\" fill=\"teal\"/></svg>";

    ContainerDocument doc;
    // The last size is the rectangle's size times 26.46: 300 by 200 gives 7938 by 5292, and the
    // second item's 200 by 100 gives 5292 by 2646. The second rectangle also starts left of zero.
    doc.items.append({QStringLiteral("BramblyCrossword"), QRect(10, 20, 300, 200), crossword, png,
                      QStringLiteral("png"), QSize(7938, 5292)});
    doc.items.append({QStringLiteral("BramblyWordSearch"), QRect(-5, 600, 200, 100), wordSearch, svg,
                      QStringLiteral("svg"), QSize(5292, 2646)});
    Seed("container", QStringLiteral("two-objects.pzc"), doc.ToBytes());
    Seed("container", QStringLiteral("empty.pzc"), ContainerDocument().ToBytes());

    // The encoded messages are joined without a separator, so the reader has to find each frame's
    // end by itself. Their order is that of a session: hello, load, then draw and position, which
    // both name object 1.
    QByteArray session;
    // Puts the request's name among its fields; the message is returned unencoded so that parts
    // can be added before Encode.
    auto request = [&](const char* name, QJsonObject fields) {
        fields.insert(QStringLiteral("request"), QString::fromLatin1(name));
        return EmbedMessage(fields);
    };
    session +=
        request("hello", {{QStringLiteral("protocol"), 1}, {QStringLiteral("program"), "fuzz"}}).Encode();
    session += request("load", {{QStringLiteral("id"), 2},
                                {QStringLiteral("type"), "BramblyCrossword"},
                                {QStringLiteral("format"), "png"},
                                {QStringLiteral("title"), "Small"}})
                   .AddPart(QStringLiteral("native"), crossword)
                   .Encode();
    session += request("draw", {{QStringLiteral("id"), 3},
                                {QStringLiteral("object"), 1},
                                {QStringLiteral("format"), "svg"},
                                {QStringLiteral("width"), 300},
                                {QStringLiteral("height"), 200}})
                   .Encode();
    session += request("position", {{QStringLiteral("id"), 4},
                                    {QStringLiteral("object"), 1},
                                    {QStringLiteral("rect"), QJsonObject{{QStringLiteral("x"), 1},
                                                                         {QStringLiteral("y"), 2},
                                                                         {QStringLiteral("width"), 30},
                                                                         {QStringLiteral("height"), 40}}}})
                   .AddPart(QStringLiteral("picture"), png)
                   .AddPart(QStringLiteral("native"), wordSearch)
                   .Encode();
    // The target reads the first byte as the piece size: 255 gives 1 + 255 * 7 = 1786 bytes, the
    // largest it can ask for.
    Seed("embed_frames", QStringLiteral("session-whole"), QByteArray(1, '\xff') + session);
    // Here 1 + 1 * 7 = 8 bytes are fed at a time, so frames arrive split over many calls of Feed.
    Seed("embed_frames", QStringLiteral("session-in-pieces"), QByteArray(1, '\x01') + session);

    const QByteArray generator =
        ReadFile(QStringLiteral(SUITE_SOURCE_ROOT "/tests/fixtures/quillgrove/pets.qg3"));
    // The line in front is what the thumbnail target parses: kind, one space, size, newline. The
    // rest is the file given to the tool.
    Seed("thumbnail", QStringLiteral("word-search"), "pzl 128\n" + wordSearch);
    Seed("thumbnail", QStringLiteral("crossword"), "xwd 256\n" + crossword);
    Seed("thumbnail", QStringLiteral("generator"), "qg3 64\n" + generator);
    // The bare stream under the xwd kind, without the compound file around it.
    Seed("thumbnail", QStringLiteral("crossword-stream"),
         "xwd 32\n" + CompoundFile::ReadContentsFromBytes(crossword).contents);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 1;
    }
    // Made absolute before the working directory changes, or a relative FOLDER would end up inside
    // the temporary folder.
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // Has to come first: it creates the folder that FuzzHome names and points the settings there,
    // before any writer runs.
    StartFuzzApplication(argv[0]);
    QDir::setCurrent(FuzzHome()); // the writers' own files go there, the seeds to the folder
    out = QDir(folder);
    WordSearches();
    Crosswords();
    DataFiles();
    SettingsFiles();
    EditorFiles();
    OutsideFiles();
    return 0;
}
