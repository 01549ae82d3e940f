// The main window's commands: their checks in every state of the puzzle, from the menus and from
// the toolbar, and what the message forms' buttons do.
#include "MainWindowFixture.h"

#include "core/EventPacer.h"
#include "core/LastFolder.h"
#include "core/LetterGrid.h"
#include "core/SettingsFile.h"
#include "ui/DescriptionsWindow.h"
#include "ui/MessageFormContent.h"
#include "ui/PictureButton.h"
#include "ui/PuzzlePicture.h"
#include "ui/StatusWindow.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// pets.qg3 in the working folder: "Pets", CAT ("Meows") and TEA. False when it cannot be made.
bool WritePetsFile() {
    QFile data(QStringLiteral("pets.qg3"));
    if (!data.open(QIODevice::WriteOnly))
        return false;
    // The order is marker, title, font and word count, then the words, then one description a
    // word. CAT gets "Meows", and the empty line at the end is TEA's missing description. The line
    // ends are spelled out as \r\n because the file is opened without text translation.
    data.write("Quillgrove 3.x data file\r\nPets\r\nTimes New Roman\r\n 2 \r\nCAT\r\nTEA\r\nMeows\r\n\r\n");
    // Leaving the function closes the file through QFile's destructor, so the content is on disk
    // before a test opens it by name.
    return true;
}

// The states differ in what the command checks look at: whether words are entered, whether a grid
// is built and whether it is saved. CommandChecks::Reach turns each value into a real state of the
// program.
enum class Puzzle { NoWords, WordsEntered, BuiltUnsaved, BuiltSaved };

// Used for trace messages only. The switch has no default, so a compiler can warn when a new state
// is left out here; the empty string after it satisfies the return type.
const char* Name(Puzzle p) {
    switch (p) {
    case Puzzle::NoWords:
        return "no words";
    case Puzzle::WordsEntered:
        return "words entered";
    case Puzzle::BuiltUnsaved:
        return "built, unsaved";
    case Puzzle::BuiltSaved:
        return "built and saved";
    }
    return "";
}

// One row of the table: the command is run once in the given state, and either the named form must
// stop it or no form may appear.
struct Check {
    Command command;
    Puzzle puzzle;
    const char* refusal; // caption of the message form, or nullptr when the command may run
};

// The checks of the command table; every other combination of these commands runs.
const Check kChecks[] = {
    {Command::Build, Puzzle::NoWords, "Build"},
    {Command::Build, Puzzle::WordsEntered, nullptr},
    {Command::Build, Puzzle::BuiltUnsaved, "New Puzzle?"},
    {Command::Build, Puzzle::BuiltSaved, "New Puzzle?"},
    {Command::Descriptions, Puzzle::NoWords, "Words"},
    {Command::Descriptions, Puzzle::WordsEntered, "Words"},
    {Command::Descriptions, Puzzle::BuiltUnsaved, nullptr},
    {Command::Descriptions, Puzzle::BuiltSaved, nullptr},
    {Command::SaveAs, Puzzle::NoWords, "Save"},
    {Command::SaveAs, Puzzle::WordsEntered, "Save"},
    {Command::SaveAs, Puzzle::BuiltUnsaved, nullptr},
    {Command::Print, Puzzle::NoWords, "Print"},
    {Command::Print, Puzzle::WordsEntered, "Print"},
    {Command::Print, Puzzle::BuiltUnsaved, nullptr},
    {Command::Preview, Puzzle::NoWords, "Print"},
    {Command::Preview, Puzzle::WordsEntered, "Print"},
    {Command::Preview, Puzzle::BuiltSaved, nullptr},
    {Command::New, Puzzle::NoWords, nullptr},
    {Command::New, Puzzle::BuiltUnsaved, "Save Puzzle?"},
    {Command::New, Puzzle::BuiltSaved, nullptr},
    {Command::Open, Puzzle::WordsEntered, nullptr},
    {Command::Open, Puzzle::BuiltUnsaved, "Save Puzzle?"},
    {Command::Open, Puzzle::BuiltSaved, nullptr},
    {Command::Quit, Puzzle::NoWords, nullptr},
    {Command::Quit, Puzzle::BuiltUnsaved, "Save Puzzle?"},
    {Command::Quit, Puzzle::BuiltSaved, nullptr},
    {Command::Words, Puzzle::BuiltUnsaved, nullptr},
    {Command::Title, Puzzle::NoWords, nullptr},
};

// Remembers whether the toolbar button of a command was drawn pressed during a pause.
class ObservedMainWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    // Set this again after each SetUp, because a new window starts with Words as the watched
    // command.
    Command watched = Command::Words;
    // Latches: once a pause has seen the button down it stays true until a test resets it,
    // although the button itself is up again when the command ends.
    bool sawPressed = false;
    // The look is taken before the yields are passed on, at the moment when the button would be
    // visible to a person. A check after Run would come too late, as the press is over by then.
    // The null test covers a command without a toolbar button.
    void ProcessEvents(int times) override {
        if (PictureButton* b = ToolbarButton(watched))
            sawPressed = sawPressed || b->ShowsPressed();
        MainWindow::ProcessEvents(times);
    }
};

// Runs the table against an ObservedMainWindow in place of the fixture's own window, so that a
// short press of a toolbar button can be checked afterwards.
class CommandChecks : public MainWindowFixture {
protected:
    // Replaces the fixture's SetUp without calling it, so all the steps needed for a working
    // window are repeated here: create it, make it the state's host, turn the real waiting off,
    // open it.
    void SetUp() override {
        auto observed = std::make_unique<ObservedMainWindow>(state, dialogs);
        // The plain pointer has to be taken before the move below, which leaves the local
        // unique_ptr empty.
        observed_ = observed.get();
        window = std::move(observed);
        state.SetHost(window.get());
        // Without visible pauses the 56 runs of the table stay quick. ProcessEvents is still
        // called for each pause, which is what the observed window relies on.
        window->SetVisiblePauses(false);
        window->Open();
    }
    // Expects the fresh state that SetUp follows on, so NoWords needs no step of its own.
    void Reach(Puzzle p) {
        if (p == Puzzle::WordsEntered)
            EnterWords({QStringLiteral("CAT"), QStringLiteral("TEA")});
        if (p == Puzzle::BuiltUnsaved)
            MakeBuilt();
        if (p == Puzzle::BuiltSaved)
            MakeSaved();
        // Building and saving may leave beeps, clicks and forms in the records; they are dropped
        // so that a test counts only what its own command causes.
        ClearRecords();
    }
    // Not an owner: the fixture's window member owns the object. Each SetUp points this at the new
    // window, and the old value must not be used after that.
    ObservedMainWindow* observed_ = nullptr;
};

// Each of the 28 rows is run from the menu and from the toolbar, 56 runs in all, each on a new
// window and a new state so that no run depends on the one before.
TEST_F(CommandChecks, RefuseWithBeepAndFormInEveryStateFromMenuAndToolbar) {
    for (const Check& check : kChecks) {
        for (CommandOrigin origin : {CommandOrigin::Menu, CommandOrigin::Toolbar}) {
            // The caption is read from the window of the previous round, so this has to stand
            // before TearDown takes that window away.
            SCOPED_TRACE(QStringLiteral("%1 in state '%2' from the %3")
                             .arg(window->ToolbarCaption(check.command)->text(), Name(check.puzzle),
                                  origin == CommandOrigin::Menu ? "menu" : "toolbar")
                             .toStdString());
            // The test framework has already called SetUp once, so each round first takes that
            // window down, then resets the state, and only then makes a new window. SetUp also
            // names the host again, which the new state needs.
            TearDown();
            state = GeneratorState();
            SetUp();
            Reach(check.puzzle);
            // These two lines follow SetUp, which made a new observed window, and Reach, whose own
            // pauses must not count as a press.
            observed_->watched = check.command;
            observed_->sawPressed = false;
            // A full copy, taken after Reach, so that the refused cases can be compared with the
            // state just before the command.
            const GeneratorState before = state;

            // No form answers are queued, so a form that appears is answered with Cancel. That is
            // why even a question such as "New Puzzle?" counts as a refusal here.
            window->Run(check.command, origin);

            // Only a toolbar button has a press sound. Build without words thus gives 1 + 1 = 2
            // clicks from the toolbar, and 0 + 1 = 1 from the menu.
            const int pressClicks = origin == CommandOrigin::Toolbar ? 1 : 0;
            // Checked both ways: a toolbar command must show its button down, and a menu command
            // must not.
            EXPECT_EQ(observed_->sawPressed, origin == CommandOrigin::Toolbar);
            if (check.refusal != nullptr) {
                EXPECT_EQ(dialogs.beeps, 1);
                // An ASSERT, because the next line reads forms[0]. When it fails, the whole test
                // ends and the remaining rows are not run.
                ASSERT_EQ(dialogs.forms.size(), 1);
                EXPECT_EQ(dialogs.forms[0].caption, QString::fromLatin1(check.refusal));
                // The form's button clicks too, whichever way the command came.
                EXPECT_EQ(dialogs.Clicks(), pressClicks + 1);
                // Refused (and cancelled) commands leave the puzzle as it was.
                EXPECT_EQ(state.WordCount, before.WordCount);
                // The two flags and the grid are compared besides the word count, so a question
                // that is cancelled must not have cleared anything before it was asked.
                EXPECT_EQ(state.PuzzleBuilt, before.PuzzleBuilt);
                EXPECT_EQ(state.PuzzleSaved, before.PuzzleSaved);
                EXPECT_EQ(state.LetterGrid, before.LetterGrid);
            } else {
                EXPECT_EQ(dialogs.beeps, 0);
                EXPECT_TRUE(dialogs.forms.isEmpty()) << dialogs.FormCaptions().join(", ").toStdString();
                // A lower bound only: a command that runs may click for reasons of its own, so
                // just the press is required.
                EXPECT_GE(dialogs.Clicks(), pressClicks);
            }
        }
    }
}

// About is used because it can be run repeatedly without preparing a puzzle. The records are not
// cleared between the runs, so the counts add up: 0, then 1, then still 1 with the sound off.
TEST_F(MainWindowFixture, MenuCommandsPlayNoClickAndToolbarOnesDo) {
    ClearRecords();
    window->Run(Command::About, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.Clicks(), 0);
    window->Run(Command::About, CommandOrigin::Toolbar);
    EXPECT_EQ(dialogs.Clicks(), 1);
    state.SoundOn = 0;
    window->Run(Command::About, CommandOrigin::Toolbar);
    EXPECT_EQ(dialogs.Clicks(), 1) << "no sound at all when the sound is off";
}

TEST_F(MainWindowFixture, ToolbarButtonsRunTheirCommandsWhenClicked) {
    ClearRecords();
    // Goes through the button's own click signal instead of calling Run, so this also checks that
    // the button is connected to its command.
    window->ToolbarButton(Command::Build)->click();
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("Build")});
    EXPECT_FALSE(window->ToolbarButton(Command::Build)->ShowsPressed());
    // The menu action adds no press click. The total below is therefore 2 for Build (press and
    // form button) and 1 for Descriptions (form button).
    window->MenuAction(Command::Descriptions)->trigger();
    EXPECT_EQ(dialogs.FormCaptions().last(), QStringLiteral("Words"));
    EXPECT_EQ(dialogs.Clicks(), 3) << "the press effect's click and one for each form's button";
}

TEST_F(MainWindowFixture, BuildShowsTheStatusWindowDrawsThePuzzleAndLeavesIdleTexts) {
    EnterWords({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    window->Run(Command::Build, CommandOrigin::Menu);
    // The window object outlives its closing, so the task text of the finished build can still be
    // read on the next line.
    EXPECT_FALSE(window->Status()->isVisible()) << "closed again at the end";
    EXPECT_EQ(window->Status()->Task(), QStringLiteral("Task:  Build Puzzle"));
    EXPECT_EQ(state.PuzzleBuilt, 1);
    EXPECT_FALSE(window->Picture1()->IsBlank());
    // Label1 and Label17 are checked at the end because the texts set during the build must not
    // stay behind.
    EXPECT_EQ(window->Label1()->text(), QStringLiteral(" Action:  Idle"));
    EXPECT_EQ(window->Label17()->text(), QStringLiteral(" Event:  Idle"));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

// A click on the Build button: each step stays visible, and the whole click takes about a third
// of a second of pauses (it took 0.85 s, of which 0.3 ms was building).
TEST(BuildClick, TakesAboutAThirdOfASecondOfVisiblePauses) {
    class PacedMainWindow : public MainWindow {
    public:
        using MainWindow::MainWindow;
        QList<int> pauses; // the yields asked for, one entry a pause
        // Notes the request first and then passes it on, so the program behaves as usual while the
        // length of each pause is recorded.
        void ProcessEvents(int times) override {
            pauses << times;
            MainWindow::ProcessEvents(times);
        }
    };
    GeneratorState state;
    RecordingDialogs dialogs;
    // Declared after state and dialogs, which it is given, so it is destroyed before them.
    PacedMainWindow window(state, dialogs);
    state.SetHost(&window);
    window.SetVisiblePauses(false);
    window.Open();
    // Puts the words straight into the state without opening the Words window, whose pauses do not
    // belong to the Build click.
    WordsWindow::TakeWords(state, {QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    // Opening the window may have paused as well; only the pauses from here on belong to the
    // click.
    window.pauses.clear();
    window.Run(Command::Build, CommandOrigin::Toolbar);
    ASSERT_EQ(state.PuzzleBuilt, 1);

    int total = 0, seen = 0;
    for (int times : window.pauses) {
        // The time is calculated from the number of yields and not measured, so the result does
        // not depend on how fast the machine is.
        const int ms = EventPacer::Milliseconds(times);
        total += ms;
        // A pause of at least StatusDelaySteps yields counts as a visible step. Shorter ones still
        // add to the total but need not last 25 ms.
        if (times >= state.StatusDelaySteps) {
            ++seen;
            EXPECT_GE(ms, 25) << times << " yields: a step a person can see";
        }
    }
    // With nine visible steps of at least 25 ms, these alone come to 225 ms or more, so the limits
    // of 250 and 350 below leave room for little else.
    EXPECT_EQ(seen, 2 + 7) << "the two halves of the press and seven status pauses";
    EXPECT_LE(total, 350);
    EXPECT_GE(total, 250);
    // The window goes out of scope before the state does, so the state must let go of its pointer
    // to it first.
    state.SetHost(nullptr);
}

// Follows the longest way through Build: a built puzzle leads to the first question, and its
// unsaved changes lead to the second. Only the grid is given up; words, title and descriptions
// stay.
TEST_F(MainWindowFixture, NewPuzzleOnAnUnsavedPuzzleLeadsToTheSaveWarningAndContinueKeepsTheWords) {
    MakeBuilt();
    state.PuzzleTitle = QStringLiteral("Pets");
    state.Descriptions[1] = QStringLiteral("A pet");
    ClearRecords();
    // The answers are taken in order, one a form, and are button indexes: 0 is the first button.
    dialogs.formAnswers = {0, 0}; // New Puzzle, then Continue
    window->Run(Command::Build, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.FormCaptions(),
              (QStringList{QStringLiteral("New Puzzle?"), QStringLiteral("Save Puzzle?")}));
    EXPECT_TRUE(dialogs.forms[1].text.startsWith(QStringLiteral("The current puzzle may have changes")));
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(state.PuzzleBuilt, 0);
    // A default LetterGrid is the empty grid, so this checks that the letters are gone and not
    // just the PuzzleBuilt flag.
    EXPECT_EQ(state.LetterGrid, LetterGrid());
    EXPECT_TRUE(window->Picture1()->IsBlank());
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.WordsEntered, 1);
    EXPECT_EQ(state.PuzzleTitle, QStringLiteral("Pets"));
    EXPECT_EQ(state.Descriptions[1], QStringLiteral("A pet"));

    // The same words build again.
    window->Run(Command::Build, CommandOrigin::Menu);
    // Both answers are used up, but none is needed: with PuzzleBuilt at 0 and the words still
    // entered, Build runs without a question.
    EXPECT_EQ(state.PuzzleBuilt, 1);
}

TEST_F(MainWindowFixture, NewPuzzleOnASavedPuzzleClearsWithoutAsking) {
    MakeSaved();
    ClearRecords();
    // One answer is enough here, since a saved puzzle skips the second question. PuzzleSaved must
    // drop to 0 with the grid, or the next puzzle would start out as saved.
    dialogs.formAnswers = {0};
    window->Run(Command::Build, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("New Puzzle?")});
    EXPECT_EQ(state.PuzzleBuilt, 0);
    EXPECT_EQ(state.PuzzleSaved, 0);
}

// Each command is run twice on the same built puzzle, first cancelled and then continued, so the
// second run also shows that Cancel left the puzzle unsaved and the warning in force.
TEST_F(MainWindowFixture, UnsavedWarningsCancelKeepThePuzzleAndContinueGoesOn) {
    struct Case {
        Command command;
        const char* textStart;
    };
    const Case cases[] = {
        {Command::New, "You have not yet saved the current crossword puzzle."},
        {Command::Open,
         "You have not saved the current crossword puzzle.  If you would like to save it before "
         "retrieving"},
        {Command::Quit,
         "The current puzzle may have changes that have not been saved.  If you wish to save it "
         "before quitting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(window->ToolbarCaption(c.command)->text().toStdString());
        TearDown();
        state = GeneratorState();
        SetUp();
        MakeBuilt();
        const LetterGrid built = state.LetterGrid;
        ClearRecords();
        // The answer list is empty at this point, which the recording dialogs treat as Cancel.
        window->Run(c.command, CommandOrigin::Menu); // Cancel
        ASSERT_EQ(dialogs.forms.size(), 1);
        EXPECT_TRUE(dialogs.forms[0].text.startsWith(QString::fromLatin1(c.textStart)))
            << dialogs.forms[0].text.toStdString();
        // The order matters to all the tests that queue an answer: Continue is button 0 and Cancel
        // is button 1. The & marks the letter used as the keyboard shortcut.
        EXPECT_EQ(dialogs.forms[0].buttons,
                  (QStringList{QStringLiteral("C&ontinue"), QStringLiteral("&Cancel")}));
        EXPECT_EQ(state.LetterGrid, built);
        EXPECT_EQ(state.PuzzleBuilt, 1);
        EXPECT_EQ(dialogs.programEnds, 0);
        // Open must ask about the unsaved puzzle before it shows the file dialog, so a cancelled
        // warning means that no file was asked for.
        EXPECT_TRUE(dialogs.fileRequests.isEmpty());

        dialogs.formAnswers = {0};
        window->Run(c.command, CommandOrigin::Menu); // Continue
        switch (c.command) {
        case Command::New:
            EXPECT_EQ(state.PuzzleBuilt, 0);
            // New removes the grid but keeps the two words it was built from.
            EXPECT_EQ(state.WordCount, 2);
            break;
        case Command::Open:
            // The records were not cleared after the cancelled run, so exactly one request in
            // total means that only the continued run reached the dialog.
            ASSERT_EQ(dialogs.fileRequests.size(), 1);
            EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Open File..."));
            break;
        default:
            // Quit. The recording dialogs only count the end of the program, so the test itself
            // goes on.
            EXPECT_EQ(dialogs.programEnds, 1);
            break;
        }
    }
}

TEST_F(MainWindowFixture, ContinueOnQuitEndsWithoutTouchingTheOlderSettingsFile) {
    // The folder may not exist yet in a test run, and QFile does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(SettingsFile::Folder()));
    QFile old(SettingsFile::OldSettingsPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    const QByteArray content(
        "Quillgrove 2_5 ini file\r\n 2 \r\nArial\r\n 0 \r\n 100 \r\n 200 \r\n 300 \r\n 400 \r\n");
    old.write(content);
    // Closed before the command runs so that the content is flushed and the program finds the
    // whole file.
    old.close();
    MakeBuilt();
    dialogs.formAnswers = {0};
    window->Run(Command::Quit, CommandOrigin::Toolbar);
    EXPECT_EQ(dialogs.programEnds, 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewrite with the same values in another layout would be
    // noticed.
    EXPECT_EQ(old.readAll(), content);
}

TEST_F(MainWindowFixture, ClosingTheWindowOfASavedPuzzleEndsWithoutWarningAndUpdatesTheOlderSettingsFile) {
    ASSERT_TRUE(QDir().mkpath(SettingsFile::Folder()));
    QFile old(SettingsFile::OldSettingsPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The last four values are all 1, which no real window size in twips would be, so a rewritten
    // height is easy to tell from the old one.
    old.write("Quillgrove 2_5 ini file\r\n 2 \r\nArial\r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    old.close();
    MakeSaved();
    ClearRecords();
    window->close();
    EXPECT_TRUE(dialogs.forms.isEmpty());
    EXPECT_EQ(dialogs.programEnds, 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Splitting at \n leaves the \r and the padding spaces on each piece, which is why the values
    // are trimmed before they are compared.
    const QList<QByteArray> lines = old.readAll().split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[1].trimmed(), "2");
    EXPECT_EQ(lines[2].trimmed(), "Arial");
    // Index 4 is the first of the four values seeded with 1. The font lines above must come
    // through the update unchanged.
    EXPECT_NE(lines[4].trimmed(), "1") << "the window's height in twips";
}

// The frame used to end the program at once, losing a built puzzle that had not been saved.
TEST_F(MainWindowFixture, ClosingTheWindowOnUnsavedWorkAsksAsQuitDoes) {
    MakeBuilt();
    ClearRecords();
    // The close event itself has to be refused on Cancel; otherwise the window would vanish
    // although the program goes on.
    window->close(); // Cancel
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("Save Puzzle?")});
    EXPECT_TRUE(dialogs.forms[0].text.contains(QStringLiteral("before quitting Quillgrove")));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.programEnds, 0);
    EXPECT_EQ(state.PuzzleBuilt, 1);

    dialogs.formAnswers = {0}; // Continue
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.programEnds, 1);
    // Counted over both attempts: one warning for the cancelled close and one for the continued
    // close.
    EXPECT_EQ(dialogs.forms.size(), 2);
}

// A puzzle just opened is what its file holds, and a cancelled Save As changes nothing: neither is
// asked about. A failed save still counts as unsaved.
TEST_F(MainWindowFixture, APuzzleJustOpenedOrWhoseSaveWasCancelledIsAsSavedAsItWas) {
    ASSERT_TRUE(WritePetsFile());
    // An absolute path, as a file dialog would return it.
    const QString path = QDir::current().filePath(QStringLiteral("pets.qg3"));
    for (const Command next : {Command::New, Command::Open, Command::Quit}) {
        SCOPED_TRACE(window->ToolbarCaption(next)->text().toStdString());
        TearDown();
        state = GeneratorState();
        SetUp();
        // Assigned and not appended, so a path that an earlier round left unused cannot be taken
        // instead.
        dialogs.fileAnswers = {path};
        window->Run(Command::Open, CommandOrigin::Toolbar);
        ASSERT_EQ(state.PuzzleBuilt, 1);
        EXPECT_EQ(state.PuzzleSaved, 1);
        ClearRecords();
        // Needed when the next command is Open, which asks for a file again. New and Quit leave it
        // unused.
        dialogs.fileAnswers = {path};
        window->Run(next, CommandOrigin::Menu);
        EXPECT_TRUE(dialogs.forms.isEmpty());
        EXPECT_EQ(dialogs.beeps, 0);
    }

    struct Case {
        bool savedBefore;
        const char* answer; // the file chosen in Save As; empty: cancelled
        int16_t savedAfter;
    };
    // Cancelling keeps the flag at either value. In the last row a file is chosen in a folder that
    // does not exist, so the save fails and a puzzle that was saved becomes unsaved.
    const Case cases[] = {
        {true, "", 1},
        {false, "", 0},
        {true, "no-such-folder/pets.qg3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TearDown();
        state = GeneratorState();
        SetUp();
        if (c.savedBefore)
            MakeSaved();
        else
            MakeBuilt();
        ClearRecords();
        dialogs.fileAnswers.clear();
        // With no answer queued the file request counts as cancelled, so the empty string is never
        // passed on as a file name.
        if (*c.answer != 0)
            dialogs.fileAnswers << QDir::current().filePath(QString::fromLatin1(c.answer));
        window->Run(Command::SaveAs, CommandOrigin::Menu);
        EXPECT_EQ(state.PuzzleSaved, c.savedAfter);
    }
}

TEST_F(MainWindowFixture, OpenFromAnUnbuiltStateGoesStraightToTheFileDialogAndBuildsTheFile) {
    ASSERT_TRUE(WritePetsFile());
    dialogs.fileAnswers << QDir::current().filePath(QStringLiteral("pets.qg3"));
    window->Run(Command::Open, CommandOrigin::Toolbar);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_TRUE(dialogs.forms.isEmpty());
    EXPECT_EQ(state.PuzzleBuilt, 1);
    EXPECT_EQ(state.PuzzleTitle, QStringLiteral("Pets"));
    EXPECT_FALSE(window->Picture1()->IsBlank());
    EXPECT_FALSE(window->Status()->isVisible());
}

TEST_F(MainWindowFixture, SaveAsFromTheToolbarShowsTheStatusWindowAndWritesTheFile) {
    MakeBuilt();
    const QString path = QDir::current().filePath(QStringLiteral("mine.qg3"));
    dialogs.fileAnswers << path;
    window->Run(Command::SaveAs, CommandOrigin::Toolbar);
    EXPECT_EQ(window->Status()->Task(), QStringLiteral("Task:  Save puzzle to disk"));
    // The task text above is read from the closed window: it keeps the text of the last task.
    EXPECT_FALSE(window->Status()->isVisible());
    EXPECT_EQ(state.PuzzleSaved, 1);
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Save As..."));
}

// The file requests start in the folder used last, in this run and the next; the settings file is
// not changed for it.
TEST_F(MainWindowFixture, FileRequestsStartInTheFolderUsedLast) {
    // Removes what earlier tests may have remembered, so that the first request below really has
    // no folder to start in.
    QFile::remove(LastFolder::Path());
    // Makes sure that a settings file exists, so there is something to compare at the end.
    ASSERT_TRUE(SettingsFile(state).SaveSettings());
    QFile settings(SettingsFile::SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settings.readAll();
    settings.close();
    ClearRecords();

    QTemporaryDir elsewhere;
    // A subfolder is used, and not the temporary folder itself, because the test deletes it later
    // while QTemporaryDir still looks after its own folder.
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("puzzles")));
    const QString folder = QDir(elsewhere.path()).filePath(QStringLiteral("puzzles"));
    MakeBuilt();
    dialogs.fileAnswers << QDir(folder).filePath(QStringLiteral("pets.qg3"));
    window->Run(Command::SaveAs, CommandOrigin::Menu);
    ASSERT_EQ(state.PuzzleSaved, 1);
    window->Run(Command::Open, CommandOrigin::Menu); // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[0].folder, QString()) << "nothing used yet: the dialog's own start";
    EXPECT_EQ(dialogs.fileRequests[1].folder, folder);

    // The next run starts there too.
    TearDown();
    // Stands for a new start of the program: the window is made anew. Unlike in the other tests,
    // the state is not reset here.
    SetUp();
    ClearRecords();
    window->Run(Command::Open, CommandOrigin::Menu);
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].folder, folder);

    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), settingsBefore) << "the settings file keeps its eight lines";
    settings.close();

    // A folder that has gone is not offered.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    window->Run(Command::Open, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.fileRequests.last().folder, QString());
}

// The print windows reach the print dialog through the main window, which asks its dialogs.
TEST_F(MainWindowFixture, ThePrintDialogIsAskedThroughTheHostDialogs) {
    PrinterChoice choice;
    choice.copies = 2;
    // No printer answer is queued, so the request counts as cancelled and ChoosePrinter returns
    // false.
    EXPECT_FALSE(window->ChoosePrinter(choice)) << "cancelled";
    PrinterChoice pdf;
    // The path is only carried through and compared; nothing is printed to it.
    pdf.pdfPath = QStringLiteral("/tmp/x.pdf");
    dialogs.printerAnswers << pdf;
    EXPECT_TRUE(window->ChoosePrinter(choice));
    // On acceptance the caller's object is overwritten with the answer.
    EXPECT_EQ(choice, pdf);
    ASSERT_EQ(dialogs.printerRequests.size(), 2);
    // The request records what the caller passed in, so the two copies reached the dialog as its
    // starting values.
    EXPECT_EQ(dialogs.printerRequests[0].copies, 2);
}

TEST_F(MainWindowFixture, PrintAndPreviewSetTheirStatusTextAndOpenTheirWindows) {
    MakeBuilt();
    int prints = 0, previews = 0;
    // The openers stand in for the real print and preview windows, so the test counts the openings
    // without needing a printer.
    window->SetPrintWindowOpener([&] { ++prints; });
    window->SetPreviewWindowOpener([&] { ++previews; });
    window->Run(Command::Print, CommandOrigin::Menu);
    EXPECT_EQ(window->Label1()->text(), QStringLiteral(" Action:  Print Puzzle"));
    window->Run(Command::Preview, CommandOrigin::Toolbar);
    EXPECT_EQ(window->Label1()->text(), QStringLiteral(" Action:  Preparing Print Preview"));
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(previews, 1);
}

TEST_F(MainWindowFixture, DescriptionsOpensFormFourWithTheFirstPickPending) {
    MakeBuilt();
    // Set to 0 beforehand, so the 1 found below must come from opening the window.
    state.DescriptionFirstPick = 0;
    window->Run(Command::Descriptions, CommandOrigin::Menu);
    ASSERT_NE(window->DescriptionsEntry(), nullptr);
    EXPECT_TRUE(window->DescriptionsEntry()->isVisible());
    EXPECT_EQ(state.DescriptionFirstPick, 1);
}

TEST_F(MainWindowFixture, BuildingAFirstWordThatIsTooLongShowsTheBuilderMessage) {
    // 26 letters and three more make 29. The builder reports this word in a message box, not in
    // one of the message forms with buttons.
    EnterWords({QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABC")});
    ClearRecords();
    window->Run(Command::Build, CommandOrigin::Menu);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Quillgrove"));
    EXPECT_EQ(state.PuzzleBuilt, 0);
    // The failed build has to clean up as a successful one does: status window closed and the
    // arrow cursor back.
    EXPECT_FALSE(window->Status()->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
