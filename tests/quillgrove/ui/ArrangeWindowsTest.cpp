// Arrange for Most Words from the Crossword menu and from Word Changes, the status window's progress
// and Cancel, and a puzzle finished in Word Changes that reopens from its file as it was shown.
#include "MainWindowFixture.h"

#include "core/ArrangeJob.h"
#include "core/CrosswordBuilder.h"
#include "core/ProgressJob.h"
#include "ui/PuzzlePicture.h"
#include "ui/StatusWindow.h"
#include "ui/WordChangesWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QStringList Hard =
    QStringLiteral("QUILL GROVE PUZZLE RHYTHM JAZZ LYNX SPHINX QUARTZ WALTZ FJORD GLYPH CRYPT "
                   "NYMPH KIWI ONYX VEX JINX BUZZ FUZZ HYMN GYM MYTH WRY SHY PYGMY ZIG ZAG "
                   "QUIZ OXBOW FEZ")
        .split(QLatin1Char(' '));

QStringList WordsOf(const GeneratorState& s) {
    QStringList words;
    for (int i = 1; i <= s.WordCount; ++i)
        words << s.Words[i];
    return words;
}

// The puzzle as the user sees and prints it: the picture, and every word with its place and number.
struct Shown {
    QImage picture;
    QStringList records;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const MainWindow& window, const GeneratorState& s) {
    Shown shown{window.Picture1()->Image(), {}};
    auto take = [&](const char* kind, const OneBasedArray<WordPlacement, 30>& list, int count) {
        for (int k = 1; k <= count; ++k)
            shown.records << QStringLiteral("%1 %2 %3 %4 %5 [%6]")
                                 .arg(QLatin1String(kind))
                                 .arg(list[k].ClueNumber)
                                 .arg(list[k].StartColumn)
                                 .arg(list[k].StartRow)
                                 .arg(s.Words[list[k].WordIndex], s.Descriptions[list[k].WordIndex]);
    };
    take("A", s.AcrossPlacements, s.AcrossCount);
    take("D", s.DownPlacements, s.DownCount);
    return shown;
}

class ArrangeWindows : public MainWindowFixture {
protected:
    void SaveAndOpen() {
        const QString path = QDir::current().filePath(QStringLiteral("kept.qg3"));
        QFile::remove(path);
        dialogs.fileAnswers << path;
        window->Run(Command::SaveAs, CommandOrigin::Menu);
        ASSERT_EQ(state.PuzzleSaved, 1);
        dialogs.fileAnswers << path;
        window->Run(Command::Open, CommandOrigin::Menu);
        ASSERT_EQ(state.PuzzleBuilt, 1);
    }
    void TypeChange(WordChangesWindow* form, const QString& word) {
        form->ChangeBox()->clear();
        QTest::keyClicks(form->ChangeBox(), word);
    }
};

// CAT, DOG, TEA; Build; in Word Changes DOG becomes ATE; Done. The file saved then opens as the
// very puzzle that was shown, numbers and descriptions included.
TEST_F(ArrangeWindows, APuzzleFinishedInWordChangesReopensAsShown) {
    EnterWords({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("TEA")});
    state.Descriptions[1] = QStringLiteral("Feline");
    state.Descriptions[2] = QStringLiteral("Eaten, once");
    state.Descriptions[3] = QStringLiteral("A drink");
    Build();
    WordChangesWindow* form = window->WordChangesEntry();
    ASSERT_NE(form, nullptr);
    form->Pick(0);
    TypeChange(form, QStringLiteral("ate"));
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(state.UnplacedCount, 0);
    ASSERT_FALSE(window->Picture1()->IsBlank());
    const Shown finished = ShownBy(*window, state);
    // ATE across above CAT, TEA down through both, as the retry placed them.
    EXPECT_EQ(finished.records, QStringList({"A 1 13 13 ATE [Eaten, once]", "A 3 13 15 CAT [Feline]",
                                             "D 2 14 13 TEA [A drink]"}));

    SaveAndOpen();
    const Shown reopened = ShownBy(*window, state);
    EXPECT_EQ(reopened.records, finished.records);
    EXPECT_TRUE(reopened.picture == finished.picture);
}

// The hard list: Build fits 8 of its 30 words, Arrange for Most Words all of them, and the file
// opens as the arranged puzzle.
TEST_F(ArrangeWindows, ArrangeFromTheMenuFitsEveryHardWordAndReopensAsArranged) {
    EnterWords(Hard);
    window->MenuAction(Command::Arrange)->trigger();
    EXPECT_EQ(state.PuzzleBuilt, 1);
    EXPECT_EQ(state.UnplacedCount, 0);
    EXPECT_EQ(window->WordChangesEntry(), nullptr);
    EXPECT_FALSE(window->Picture1()->IsBlank());
    EXPECT_FALSE(window->Status()->isVisible());
    EXPECT_NE(WordsOf(state), Hard);
    QStringList sorted = WordsOf(state), typed = Hard;
    sorted.sort();
    typed.sort();
    EXPECT_EQ(sorted, typed);
    EXPECT_EQ(dialogs.Clicks(), 0) << "a menu command plays no click";

    const Shown arranged = ShownBy(*window, state);
    SaveAndOpen();
    EXPECT_EQ(ShownBy(*window, state).records, arranged.records);
    EXPECT_TRUE(ShownBy(*window, state).picture == arranged.picture);
}

// Arrange builds, so it is refused as Build is.
TEST_F(ArrangeWindows, ArrangeIsRefusedAsBuildIs) {
    window->Run(Command::Arrange, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("Build")});
    EXPECT_EQ(dialogs.beeps, 1);
    MakeBuilt();
    ClearRecords();
    window->Run(Command::Arrange, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("New Puzzle?")});
}

// Word Changes offers the order that leaves the fewest words to replace: for the hard list that is
// none, and the puzzle is drawn; for a word that fits in no order it says so and stays open.
TEST_F(ArrangeWindows, WordChangesOffersTheOrderThatFitsMost) {
    EnterWords(Hard);
    Build();
    WordChangesWindow* form = window->WordChangesEntry();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->WordList()->count(), 22);
    QTest::mouseClick(form->ArrangeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->WordChangesEntry(), nullptr);
    EXPECT_EQ(state.UnplacedCount, 0);
    EXPECT_FALSE(window->Picture1()->IsBlank());
    EXPECT_EQ(dialogs.Clicks(), 1);

    dialogs.formAnswers << 0; // Continue: the puzzle is not saved
    window->Run(Command::New, CommandOrigin::Menu);
    ASSERT_EQ(state.PuzzleBuilt, 0);
    ClearRecords();
    EnterWords({QStringLiteral("CROSSWORD"), QStringLiteral("MAZE"), QStringLiteral("FIX"),
                QStringLiteral("ZEBRA")});
    Build();
    form = window->WordChangesEntry();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->ArrangeButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes.front().text, QString::fromLatin1(WordChangesWindow::NoBetterOrderText));
    EXPECT_EQ(window->WordChangesEntry(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(WordsOf(state), QStringList({"CROSSWORD", "MAZE", "FIX", "ZEBRA"}));
}

// A job that finishes only when cancelled, or after a number of polls.
class ScriptedJob : public ProgressJob {
public:
    explicit ScriptedJob(int pollsToFinish) : polls_(pollsToFinish) {}
    void Start() override { started = true; }
    bool Finished() const override { return cancelled || (polls_ >= 0 && ++seen_ > polls_); }
    QString ProgressText() const override { return QStringLiteral("Orders tried: %1").arg(seen_); }
    void Cancel() override { cancelled = true; }
    void Wait() override {}
    bool started = false;
    bool cancelled = false;

private:
    int polls_;
    mutable int seen_ = 0;
};

// The status window shows the task and the progress over a modal moment and answers Cancel.
TEST_F(ArrangeWindows, StatusWindowShowsProgressAndTakesCancel) {
    ScriptedJob endless(-1);
    bool sawProgress = false;
    QTimer::singleShot(120, window.get(), [&] {
        StatusWindow* status = window->Status();
        sawProgress = status->isVisible() && status->isModal() && status->ProgressLabel()->isVisible() &&
                      status->Progress().startsWith(QStringLiteral("Orders tried: ")) &&
                      status->Task() == QString::fromLatin1(ArrangeJob::Task);
        QTest::mouseClick(status->CancelButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(window->RunWithProgress(QString::fromLatin1(ArrangeJob::Task), endless));
    EXPECT_TRUE(endless.started);
    EXPECT_TRUE(endless.cancelled);
    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(window->Status()->isVisible());
    EXPECT_FALSE(window->Status()->CancelButton()->isVisible());

    ScriptedJob finishing(3);
    EXPECT_TRUE(window->RunWithProgress(QStringLiteral("Task:  Something"), finishing));
    EXPECT_FALSE(finishing.cancelled);
}

// Cancel while arranging changes nothing: no build, the words as typed.
TEST_F(ArrangeWindows, CancelledArrangementChangesNothing) {
    // Two words that share no letter with the others (or each other): no order fits them all, so
    // the search would run its full course.
    QStringList words =
        QStringLiteral("APPLE BANANA CHERRY GRAPE LEMON MANGO OLIVE PEACH PEAR PLUM MELON BERRY "
                       "ONION CARROT POTATO TOMATO PEPPER GARLIC BREAD BUTTER JJJ QQQQ")
            .split(QLatin1Char(' '));
    EnterWords(words);
    QTimer::singleShot(0, window.get(), [&] { window->Status()->CancelButton()->click(); });
    window->Run(Command::Arrange, CommandOrigin::Menu);
    EXPECT_EQ(state.PuzzleBuilt, 0);
    EXPECT_EQ(WordsOf(state), words);
    EXPECT_TRUE(window->Picture1()->IsBlank());
    EXPECT_FALSE(window->Status()->isVisible());
}

} // namespace
