// The ".qg3" data file: its exact lines, save and open with their dialogs and labels, the rebuild
// after an open, and every way an open can fail.
#include "core/PuzzleFile.h"
#include "FileTestFolder.h"
#include "GeneratorTestSupport.h"
#include "core/CrosswordBuilder.h"
#include "core/LineFile.h"

#include "files/FileSizeLimit.h"
#include "files/OddFiles.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

class PuzzleFileTest : public FileTestFolder {
protected:
    // A state holding a built puzzle of words, ready to be saved.
    void Build(HostedState& h, const QStringList& words) {
        h.SetWords(words);
        ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    }
};

TEST_F(PuzzleFileTest, SaveWritesTheLinesOfTheDataFile) {
    HostedState h;
    Build(h, {"CAT", "DOG"});
    h.state->PuzzleTitle = "Pets";
    h.host->fileAnswers << PathOf("pets.qg3");

    EXPECT_TRUE(PuzzleFile(*h.state).SavePuzzle());

    EXPECT_EQ(ReadFile("pets.qg3"),
              QByteArray("Quillgrove 3.x data file\r\nPets\r\nTimes New Roman\r\n 2 \r\n"
                         "CAT\r\nDOG\r\n\r\n\r\n"));
    EXPECT_EQ(h.state->PuzzleSaved, 1);
    ASSERT_EQ(h.host->fileRequests.size(), 1);
    const HostFileRequest& request = h.host->fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Save As...");
    EXPECT_EQ(request.filters, QStringList({"Quillgrove 3.x Files (*.qg3)", "All Files (*.*)"}));
    EXPECT_EQ(request.initialFilter, 0);
    EXPECT_EQ(request.defaultExtension, "qg3");
    EXPECT_EQ(h.host->actionLabels.mid(h.host->actionLabels.size() - 2),
              QStringList({"Saving to disk...", "                 "}));
    EXPECT_EQ(h.host->pointer, HostPointer::Arrow);
    EXPECT_TRUE(h.host->boxes.isEmpty());
}

TEST_F(PuzzleFileTest, SaveAddsTheExtensionAndReplacesAnOlderFileWhole) {
    WriteFile("puzzle.qg3", QByteArray(4000, 'x'));
    HostedState h;
    Build(h, {"CAT"});
    h.host->fileAnswers << PathOf("puzzle");

    EXPECT_TRUE(PuzzleFile(*h.state).SavePuzzle());

    EXPECT_FALSE(Exists("puzzle"));
    EXPECT_EQ(ReadFile("puzzle.qg3"),
              QByteArray("Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 1 \r\nCAT\r\n\r\n"));
}

// A cancelled save shows nothing; a save that cannot be made (by means that hold for root as
// well: a folder in the way of the name, a path through a missing folder or through a plain file)
// says so. A failure leaves the puzzle counted as unsaved; a cancel leaves it as saved as it was.
TEST_F(PuzzleFileTest, AFailedSaveClearsTheSavedFlagAndACancelKeepsIt) {
    ASSERT_TRUE(QDir(PathOf("")).mkdir("folder.qg3"));
    WriteFile("plain.txt", "not a folder");
    for (const QString& answer :
         {QString(), PathOf("no such folder/p.qg3"), PathOf("folder.qg3"), PathOf("plain.txt/p.qg3")}) {
        SCOPED_TRACE(answer.toStdString());
        HostedState h;
        Build(h, {"CAT"});
        h.state->PuzzleSaved = 1;
        h.host->fileAnswers << answer;

        EXPECT_FALSE(PuzzleFile(*h.state).SavePuzzle());

        EXPECT_EQ(h.state->PuzzleSaved, answer.isEmpty() ? 1 : 0);
        EXPECT_EQ(h.host->pointer, HostPointer::Arrow);
        if (answer.isEmpty()) {
            EXPECT_TRUE(h.host->boxes.isEmpty());
            EXPECT_EQ(h.host->beeps, 0);
            continue;
        }
        EXPECT_EQ(h.host->beeps, 1);
        ASSERT_EQ(h.host->boxes.size(), 1);
        EXPECT_EQ(h.host->boxes[0].text, QString::fromLatin1(PuzzleFile::SaveFailedText).arg(answer));
        EXPECT_EQ(h.host->boxes[0].title, "Save As...");
        EXPECT_EQ(h.host->boxes[0].icon, HostIcon::Exclamation);
        EXPECT_EQ(h.host->actionLabel, " Action:  Idle");
    }
    EXPECT_EQ(ReadFile("plain.txt"), QByteArray("not a folder"));
    EXPECT_TRUE(QFileInfo(PathOf("folder.qg3")).isDir());
}

// A save that fails part way (here: the process may not write more than a few bytes to any file)
// leaves the file that was there before untouched.
TEST_F(PuzzleFileTest, FailedWriteLeavesTheOldFileWhole) {
    const QByteArray old("Quillgrove 3.x data file\r\nOld\r\nArial\r\n 1 \r\nCAT\r\nMeow\r\n");
    WriteFile("keep.qg3", old);
    HostedState h;
    Build(h, {"MATHEMATICS", "SCIENCE", "HISTORY", "GEOGRAPHY", "MUSIC", "ART", "READING", "WRITING"});
    for (int i = 1; i <= 8; ++i)
        h.state->Descriptions[i] = QStringLiteral("A subject taught at school, number %1").arg(i);
    h.state->PuzzleSaved = 1;
    h.host->fileAnswers << PathOf("keep.qg3");

    bool ok = true;
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active());
        ok = PuzzleFile(*h.state).SavePuzzle();
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(h.state->PuzzleSaved, 0);
    EXPECT_EQ(h.host->boxes.size(), 1) << "the failure is reported";
    EXPECT_EQ(ReadFile("keep.qg3"), old);
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), QStringList({"keep.qg3"}))
        << "no temporary file is left";
}

TEST_F(PuzzleFileTest, SaveThenOpenGivesTheSamePuzzle) {
    HostedState saved;
    Build(saved, {"ELEPHANT", "TIGER", "GIRAFFE", "ZEBRA", "MONKEY", "RABBIT", "TURTLE", "PENGUIN", "DOLPHIN",
                  "KANGAROO"});
    GeneratorState& a = *saved.state;
    a.PuzzleTitle = R"(Animals, "big" and small)";
    a.TitleFontName = "Liberation Serif";
    a.Descriptions[1] = R"(Has a trunk, "never forgets")";
    a.Descriptions[2] = "  Striped cat, with spaces  ";
    a.Descriptions[4] = "Ümlaut, accents: café";
    a.DescriptionsEntered = 1;
    saved.host->fileAnswers << PathOf("animals.qg3");
    ASSERT_TRUE(PuzzleFile(a).SavePuzzle());

    HostedState opened;
    opened.host->fileAnswers << PathOf("animals.qg3");
    PuzzleFile(*opened.state).OpenAndBuild();
    const GeneratorState& b = *opened.state;

    EXPECT_EQ(b.OpenSucceeded, 1);
    EXPECT_EQ(b.PuzzleTitle, a.PuzzleTitle);
    EXPECT_EQ(b.TitleFontName, a.TitleFontName);
    EXPECT_EQ(b.WordCount, a.WordCount);
    EXPECT_EQ(b.Words, a.Words);
    EXPECT_EQ(b.Descriptions, a.Descriptions);
    EXPECT_EQ(b.LetterGrid, a.LetterGrid);
    EXPECT_EQ(b.AcrossCount, a.AcrossCount);
    EXPECT_EQ(b.AcrossPlacements, a.AcrossPlacements);
    EXPECT_EQ(b.DownCount, a.DownCount);
    EXPECT_EQ(b.DownPlacements, a.DownPlacements);
    EXPECT_EQ(b.WordsEntered, 1);
    EXPECT_EQ(b.DescriptionsEntered, 1);
    EXPECT_EQ(b.PuzzleBuilt, 1);
    EXPECT_EQ(b.PuzzleSaved, 1) << "an opened puzzle is what its file holds";

    ASSERT_EQ(opened.host->fileRequests.size(), 1);
    EXPECT_FALSE(opened.host->fileRequests[0].save);
    EXPECT_EQ(opened.host->fileRequests[0].title, "Open File...");
    EXPECT_EQ(opened.host->actionLabels.count(" Action:  Retrieving saved puzzle"), 50);
    EXPECT_TRUE(opened.host->log.contains("status window [Task:  Open File]"));
    EXPECT_FALSE(opened.host->statusWindowOpen);
    EXPECT_EQ(opened.host->drawings, 1);
}

// A description typed over several lines is kept on one line, so the lines after it stay put.
TEST_F(PuzzleFileTest, LineBreaksInADescriptionBecomeBlanks) {
    HostedState h;
    Build(h, {"HELLO", "WORLD"});
    h.state->Descriptions[1] = "Said on\r\nmeeting\nsomeone\rnew";
    h.state->Descriptions[2] = "Planet";
    ASSERT_TRUE(PuzzleFile(*h.state).WriteTo(PathOf("lines.qg3")));
    EXPECT_EQ(ReadFile("lines.qg3").count("\r\n"), 4 + 2 * 2);

    HostedState back;
    ASSERT_TRUE(PuzzleFile(*back.state).ReadFrom(PathOf("lines.qg3")));
    EXPECT_EQ(back.state->Descriptions[1], "Said on meeting someone new");
    EXPECT_EQ(back.state->Descriptions[2], "Planet");
}

// Files edited by hand or written on another system: bare line feeds, a header between blanks,
// text in the Windows code page, no line end after the last line.
TEST_F(PuzzleFileTest, OpenAcceptsOtherLineEndsAndOlderText) {
    WriteFile("old.qg3",
              QByteArray("  Quillgrove 3.x data file \nCaf\xe9 \x93quiz\x94\nArial\n2\nCAT\nDOG\n\nWoof"));
    HostedState h;
    ASSERT_TRUE(PuzzleFile(*h.state).ReadFrom(PathOf("old.qg3")));
    EXPECT_EQ(h.state->PuzzleTitle, QString::fromUtf8("Café “quiz”"));
    EXPECT_EQ(h.state->TitleFontName, "Arial");
    EXPECT_EQ(h.state->WordCount, 2);
    EXPECT_EQ(h.state->Words[2], "DOG");
    EXPECT_EQ(h.state->Descriptions[1], "");
    EXPECT_EQ(h.state->Descriptions[2], "Woof");
    EXPECT_EQ(h.state->DescriptionsEntered, 1);
    EXPECT_EQ(h.host->actionLabels.last(), "                 ");
}

struct BadFile {
    const char* name;
    const char* bytes;   // nullptr: no file at all
    const char* message; // what the message box says
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class PuzzleFileFailures : public FileTestFolder, public testing::WithParamInterface<BadFile> {};

// An open reads all or nothing: a refused file leaves the puzzle, the grid and the picture as they
// were (before, a truncated file or a count of 31 cleared the grid and left a mix of old and new
// words without a word of explanation), and a message says why.
TEST_P(PuzzleFileFailures, LeaveThePuzzleAsItWasAndSayWhy) {
    const BadFile& f = GetParam();
    if (f.bytes != nullptr)
        WriteFile("bad.qg3", QByteArray(f.bytes));
    HostedState h;
    h.SetWords({"HELLO", "WORLD"});
    h.state->Descriptions[1] = "Greeting";
    h.state->PuzzleTitle = "Before";
    h.state->TitleFontName = "Liberation Sans";
    ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    const GeneratorState before = *h.state;
    h.host->fileAnswers << PathOf("bad.qg3");
    const int drawings = h.host->drawings;

    PuzzleFile(*h.state).OpenAndBuild();

    const GeneratorState& s = *h.state;
    EXPECT_EQ(s.OpenSucceeded, 0);
    EXPECT_EQ(s.PuzzleBuilt, 1);
    EXPECT_EQ(s.LetterGrid, before.LetterGrid);
    EXPECT_EQ(s.AcrossPlacements, before.AcrossPlacements);
    EXPECT_EQ(s.WordCount, 2);
    EXPECT_EQ(s.Words, before.Words);
    EXPECT_EQ(s.Descriptions, before.Descriptions);
    EXPECT_EQ(s.PuzzleTitle, "Before");
    EXPECT_EQ(s.TitleFontName, "Liberation Sans");
    EXPECT_EQ(h.host->actionLabel, " Action:  Idle");
    EXPECT_EQ(h.host->drawings, drawings) << "nothing is built";
    EXPECT_EQ(h.host->pictureClears, 0) << "the puzzle stays in sight";
    EXPECT_TRUE(h.host->forms.isEmpty());
    EXPECT_EQ(h.host->pointer, HostPointer::Arrow);
    EXPECT_EQ(h.host->beeps, 1);
    ASSERT_EQ(h.host->boxes.size(), 1);
    EXPECT_EQ(h.host->boxes[0].text, QString::fromLatin1(f.message));
    EXPECT_EQ(h.host->boxes[0].title, "Open");
    EXPECT_EQ(h.host->boxes[0].icon, HostIcon::Exclamation);
}

constexpr const char* kNotData = PuzzleFile::NotDataFileText;
constexpr const char* kNotReadable = PuzzleFile::NotReadableText;

INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleFileFailures,
    testing::Values(
        BadFile{"SettingsFileHeader", "Quillgrove 2_5 ini file\r\n 1 \r\n", kNotData},
        BadFile{"OtherText", "Hello there\r\n", kNotData},
        BadFile{"CountOf31", "Quillgrove 3.x data file\r\nT\r\nArial\r\n 31 \r\nCAT\r\n\r\n", kNotReadable},
        BadFile{"NegativeCount", "Quillgrove 3.x data file\r\nT\r\nArial\r\n-1 \r\n", kNotReadable},
        BadFile{"CountNotANumber",
                "Quillgrove 3.x data file\r\nT\r\nArial\r\n two \r\nCAT\r\nDOG\r\n\r\n\r\n", kNotReadable},
        BadFile{"TooFewLines", "Quillgrove 3.x data file\r\nShort\r\nArial\r\n 2 \r\nCAT\r\nDOG\r\nclue\r\n",
                kNotReadable},
        BadFile{"OnlyTheHeader", "Quillgrove 3.x data file\r\n", kNotReadable},
        BadFile{"EmptyFile", "", kNotReadable}, BadFile{"MissingFile", nullptr, PuzzleFile::CannotReadText}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The case found by hand: a file cut short after a puzzle of 19 words left a mix of the two lists
// under a cut title and an empty grid. Now the 19-word puzzle stays whole and in sight.
TEST_F(PuzzleFileTest, ATruncatedFileAfterANineteenWordPuzzleChangesNothing) {
    const QStringList words = {"ELEPHANT", "TIGER",   "GIRAFFE",  "ZEBRA", "MONKEY", "RABBIT", "TURTLE",
                               "PENGUIN",  "DOLPHIN", "KANGAROO", "LION",  "BEAR",   "WOLF",   "EAGLE",
                               "SHARK",    "OTTER",   "BEAVER",   "MOOSE", "BADGER"};
    HostedState h;
    Build(h, words);
    h.state->PuzzleTitle = "Nineteen Animals";
    WriteFile("ten.qg3", "Quillgrove 3.x data file\r\nTen Birds\r\nArial\r\n 10 \r\nOWL\r\nCROW\r\nWREN\r\n");
    const GeneratorState before = *h.state;
    h.host->fileAnswers << PathOf("ten.qg3");

    PuzzleFile(*h.state).OpenAndBuild();

    EXPECT_EQ(h.state->OpenSucceeded, 0);
    EXPECT_EQ(h.state->WordCount, 19);
    EXPECT_EQ(h.state->Words, before.Words);
    EXPECT_EQ(h.state->PuzzleTitle, "Nineteen Animals");
    EXPECT_EQ(h.state->TitleFontName, before.TitleFontName);
    EXPECT_EQ(h.state->LetterGrid, before.LetterGrid);
    EXPECT_EQ(h.state->PuzzleBuilt, 1);
    EXPECT_EQ(h.host->pictureClears, 0);
    ASSERT_EQ(h.host->boxes.size(), 1);
    EXPECT_EQ(h.host->boxes[0].text, QString::fromLatin1(PuzzleFile::NotReadableText));
}

// Only a regular file is read, and only up to a size no data file comes near: a FIFO, a link to
// a device and a huge file fail the open the way a missing file does (and say so), and nothing
// waits.
TEST_F(PuzzleFileTest, SpecialFilesFailTheOpenWithoutWaiting) {
    const QByteArray good("Quillgrove 3.x data file\r\nT\r\nArial\r\n 1 \r\nCAT\r\n\r\n");
    ASSERT_TRUE(OddFiles::MakeFifo(PathOf("fifo.qg3")));
    ASSERT_TRUE(OddFiles::LinkToZero(PathOf("zero.qg3")));
    ASSERT_TRUE(OddFiles::MakeSparse(PathOf("huge.qg3"), good, LineFile::MaxFileBytes + 1));
    ASSERT_TRUE(QFile::link(PathOf("fifo.qg3"), PathOf("link to fifo.qg3")));
    for (const char* name : {"fifo.qg3", "zero.qg3", "huge.qg3", "link to fifo.qg3"}) {
        SCOPED_TRACE(name);
        HostedState h;
        h.host->fileAnswers << PathOf(name);
        ASSERT_TRUE(OddFiles::ReturnsWithoutWaiting(PathOf("fifo.qg3"),
                                                        [&] { PuzzleFile(*h.state).OpenAndBuild(); }));
        EXPECT_EQ(h.state->OpenSucceeded, 0);
        EXPECT_EQ(h.state->WordCount, 0);
        EXPECT_EQ(h.host->actionLabel, " Action:  Idle");
        ASSERT_EQ(h.host->boxes.size(), 1);
        EXPECT_EQ(h.host->boxes[0].text, QString::fromLatin1(PuzzleFile::CannotReadText));
    }
    WriteFile("fine.qg3", good);
    HostedState h;
    EXPECT_TRUE(PuzzleFile(*h.state).ReadFrom(PathOf("fine.qg3")))
        << "a file just under the limit still opens";
}

// A save killed part way leaves its temporary file beside the data file; the next save of that
// file removes it once it is a few minutes old, and nothing of another name.
TEST_F(PuzzleFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    WriteFile("pets.qg3", "old");
    for (const char* name :
         {"pets.qg3.save-Xy12Zq", "pets.qg3.save-Fresh1", "other.qg3.save-Xy12Zq", "pets.qg3.bak"}) {
        WriteFile(name, "half");
        if (QByteArray(name) != "pets.qg3.save-Fresh1") {
            QFile f(PathOf(name));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
        }
    }
    HostedState h;
    Build(h, {"CAT"});
    h.host->fileAnswers << PathOf("pets.qg3");
    ASSERT_TRUE(PuzzleFile(*h.state).SavePuzzle());
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files, QDir::Name),
              QStringList({"other.qg3.save-Xy12Zq", "pets.qg3", "pets.qg3.bak", "pets.qg3.save-Fresh1"}));
}

TEST_F(PuzzleFileTest, OpeningAListWithoutWordsAsksForWords) {
    WriteFile("empty.qg3", "Quillgrove 3.x data file\r\nNothing yet\r\nArial\r\n 0 \r\n");
    HostedState h;
    h.host->fileAnswers << PathOf("empty.qg3");

    PuzzleFile(*h.state).OpenAndBuild();

    EXPECT_EQ(h.state->OpenSucceeded, 1);
    EXPECT_EQ(h.state->WordsEntered, 0);
    EXPECT_EQ(h.state->PuzzleTitle, "Nothing yet");
    EXPECT_EQ(h.host->beeps, 1);
    EXPECT_EQ(h.host->forms, QList<MessageForm>({MessageForm::Build}));
    EXPECT_EQ(h.state->PuzzleBuilt, 0);
}

TEST_F(PuzzleFileTest, CancelledOpenChangesNothing) {
    HostedState h;
    h.SetWords({"HELLO", "WORLD"});
    ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    const LetterGrid grid = h.state->LetterGrid;

    PuzzleFile(*h.state).OpenAndBuild();

    EXPECT_EQ(h.state->OpenSucceeded, 0);
    EXPECT_EQ(h.state->PuzzleBuilt, 1);
    EXPECT_EQ(h.state->LetterGrid, grid);
    EXPECT_EQ(h.host->pictureClears, 0);
}

// Continue in the warning before Open takes the shorter way: no status window, other labels.
TEST_F(PuzzleFileTest, OpenAfterTheWarningBuildsTheFile) {
    WriteFile("hw.qg3",
              "Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 2 \r\nHELLO\r\nWORLD\r\n\r\n\r\n");
    HostedState h;
    h.SetWords({"CAT", "DOG", "EMU", "OWL"});
    h.state->Descriptions[4] = "Night bird";
    ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    h.host->fileAnswers << PathOf("hw.qg3");

    PuzzleFile(*h.state).OpenAfterWarning();

    const GeneratorState& s = *h.state;
    EXPECT_EQ(s.OpenSucceeded, 1);
    EXPECT_EQ(s.PuzzleBuilt, 1);
    EXPECT_EQ(s.WordCount, 2);
    EXPECT_EQ(s.DownCount, 1);
    EXPECT_TRUE(s.Words[4].isEmpty()) << "nothing of the longer list before stays behind the count";
    EXPECT_TRUE(s.Descriptions[4].isEmpty());
    EXPECT_EQ(h.host->actionLabels.count("One Moment Please..."), 50);
    EXPECT_EQ(h.host->actionLabel, " ");
    EXPECT_FALSE(h.host->log.join('\n').contains("status window"));
}

} // namespace

namespace {

// Stored files read back and write out byte for byte the same.
TEST(PuzzleFileFixtures, StoredFilesReadAndWriteTheSameBytes) {
    for (const char* name : {"pets.qg3", "zoo.qg3"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(TEST_FIXTURES_DIR "/quillgrove/") + QLatin1String(name);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();

        HostedState h;
        h.host->fileAnswers << path;
        PuzzleFile(*h.state).OpenAndBuild();
        ASSERT_EQ(h.state->OpenSucceeded, 1);
        EXPECT_EQ(h.state->PuzzleBuilt, 1);

        QTemporaryDir out;
        const QString copy = QDir(out.path()).filePath(name);
        ASSERT_TRUE(PuzzleFile(*h.state).WriteTo(copy));
        QFile written(copy);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), bytes);
    }
}

} // namespace
