// The start-up window, the title window, the sound window and the about box.
#include "MainWindowFixture.h"

#include "core/SettingsFile.h"
#include "ui/AboutBox.h"
#include "ui/PuzzlePicture.h"
#include "ui/SoundForm.h"
#include "ui/StartupWindow.h"
#include "ui/StatusWindow.h"
#include "ui/TitleWindow.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Writes a settings file of eight lines whose fourth line is the sound setting, so
// WriteSettings(1) puts " 1 " there. The QFile closes when it goes out of scope, so the file is
// complete on disk before a test calls Start(). A failed ASSERT here ends only this helper, not
// the test that called it.
void WriteSettings(int sound) {
    ASSERT_TRUE(QDir().mkpath(SettingsFile::Folder()));
    QFile f(SettingsFile::SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Quillgrove 3_0 ini file\r\n 1 \r\nTimes New Roman\r\n %1 \r\n 6960 \r\n 9225 "
                           "\r\n 210 \r\n 0 \r\n")
                .arg(sound)
                .toLatin1());
}

// Start-up runs against a real MainWindow and a state, with RecordingDialogs in place of the
// blocking dialogs. SetUp removes the settings file, so a test that needs one has to call
// WriteSettings itself before Start().
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Another case of this program may have left its settings file in the shared folder.
        QFile::remove(SettingsFile::SettingsPath());
        window = std::make_unique<MainWindow>(state, dialogs);
        state.SetHost(window.get());
        window->SetVisiblePauses(false);
    }
    // The state holds a plain pointer to the window, so it is taken back here, before the members
    // are destroyed.
    void TearDown() override { state.SetHost(nullptr); }
    // Members are destroyed in reverse order, so the window goes first, while the state and
    // dialogs it was built with still exist.
    GeneratorState state;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(StartUp, PlaysTheApplauseToTheEndOnlyWhenTheSoundIsOn) {
    // The second pass runs with the same state and dialogs as the first, so the recorded sounds
    // are cleared each time and the applause of pass 1 cannot be counted in pass 0.
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        dialogs.sounds.clear();
        WriteSettings(sound);
        // The state starts with the opposite of what the file says: 0 when the file holds 1, and 1
        // when it holds 0. SoundOn can then match the file only if Start() has read it.
        state.SoundOn = 1 - sound;
        StartupWindow start(state);
        start.Start();
        EXPECT_EQ(state.SoundOn, sound);
        EXPECT_EQ(dialogs.sounds,
                  sound == 1 ? QStringList{QStringLiteral("applause.wav (wait)")} : QStringList{});
        // No box means that the settings file was found and accepted; without one, two boxes
        // appear, as the next test shows.
        EXPECT_TRUE(dialogs.boxes.isEmpty());
    }
}

TEST_F(StartUp, WithoutASettingsFileSaysSoWritesOneAndDerivesTheLayout) {
    // Layout 2 and its derived values are put in place first. Start() has to go back to layout 1
    // and also derive again, or CluesTop and GridPrintWidth would still be those of layout 2.
    state.PageLayout = 2;
    state.DeriveLayoutValues();
    StartupWindow start(state);
    start.Start();
    // An ASSERT, because the lines below index both boxes. The order counts too: first the
    // complaint about the settings, then the message about saving them.
    ASSERT_EQ(dialogs.boxes.size(), 2);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Settings Error"));
    EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("Save Settings"));
    EXPECT_TRUE(QFile::exists(SettingsFile::SettingsPath()));
    EXPECT_EQ(state.PageLayout, 1);
    EXPECT_EQ(state.CluesTop, 9000);
    EXPECT_EQ(state.GridPrintWidth, 7000);
}

TEST_F(StartUp, OkClicksAndClosingInAnyWayOpensTheMainWindowOnce) {
    WriteSettings(1);
    StartupWindow start(state);
    int opened = 0;
    QObject::connect(&start, &StartupWindow::Closed, [&] { ++opened; });
    start.Start();
    // Sound is on, so Start() has already recorded the applause; without this the list compared
    // below would have two entries.
    dialogs.sounds.clear();
    QTest::mouseClick(start.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.sounds, QStringList{QStringLiteral("click1.wav")});
    EXPECT_EQ(opened, 1);
    // The window is shown and closed a second time to prove that Closed is not emitted again for a
    // window that has already reported its closing.
    start.show();
    start.close();
    EXPECT_EQ(opened, 1);
}

// With sound on, Ok used to be handled inside the event loop that waits for the applause, so the
// main window came up while it still played. Until the sound has finished Ok is greyed, and a close
// asked for meanwhile opens the main window only after it.
TEST_F(StartUp, TheMainWindowCanBeReachedOnlyAfterTheApplause) {
    WriteSettings(1);
    StartupWindow start(state);
    int opened = 0;
    QObject::connect(&start, &StartupWindow::Closed, [&] { ++opened; });
    // Both variables start with values that fail the checks below, true and -1, so the test cannot
    // pass if the callback never runs.
    bool okWhilePlaying = true;
    int openedWhilePlaying = -1;
    // RecordingDialogs calls this from inside PlaySound, before it returns to Start(), so whatever
    // happens here happens while the applause is still being waited for.
    dialogs.onSound = [&](const QString& name, bool wait) {
        // Other sounds are let through. If the click on Ok below did play click1.wav, it would
        // come back into this callback and must not repeat the whole sequence.
        if (!wait || name != QStringLiteral("applause.wav"))
            return;
        okWhilePlaying = start.OkButton()->isEnabled();
        // Three ways to leave are tried during the applause: Ok, Escape and a plain close. None
        // may open the main window yet, and together they must lead to one opening afterwards, not
        // to several.
        QTest::mouseClick(start.OkButton(), Qt::LeftButton);
        QTest::keyClick(&start, Qt::Key_Escape);
        start.close();
        openedWhilePlaying = opened;
    };
    start.Start();
    // The callback refers to local variables of this test, while dialogs belongs to the fixture
    // and outlives them.
    dialogs.onSound = nullptr;
    EXPECT_FALSE(okWhilePlaying);
    EXPECT_EQ(openedWhilePlaying, 0);
    EXPECT_EQ(dialogs.Clicks(), 0) << "a greyed Ok does not click";
    EXPECT_EQ(opened, 1) << "the close asked for during the applause follows it";
    EXPECT_FALSE(start.Starting());
}

TEST_F(StartUp, OkIsAvailableOnceTheStartUpIsDone) {
    // Both settings are tried because the applause is played in only one of them, and Ok has to
    // end up enabled either way.
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        WriteSettings(sound);
        StartupWindow start(state);
        int opened = 0;
        QObject::connect(&start, &StartupWindow::Closed, [&] { ++opened; });
        start.Start();
        EXPECT_TRUE(start.OkButton()->isEnabled());
        EXPECT_TRUE(start.isVisible());
        EXPECT_EQ(opened, 0) << "nothing asked to close it";
        QTest::mouseClick(start.OkButton(), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
    }
}

// quillgrove FILE: once the start-up window closes, the main window opens, the state is made
// fresh, and only then is the file read and built, as Open builds a chosen file.
TEST_F(StartUp, AFileNamedOnTheCommandLineOpensOnceTheMainWindowIsUp) {
    WriteSettings(0);
    QFile data(QStringLiteral("pets.qg3"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // The lines are the heading, the title, the title font, the word count, the two words and then
    // a description for each word, the second one empty. The checks below show that descriptions
    // count from 1: "Meows", the first, is found in Descriptions[1].
    data.write("Quillgrove 3.x data file\r\nPets\r\nTimes New Roman\r\n 2 \r\nCAT\r\nTEA\r\nMeows\r\n\r\n");
    data.close();
    StartupWindow start(state);
    QObject::connect(&start, &StartupWindow::Closed, window.get(),
                     [&] { window->OpenAfterStartUp(QDir::current().filePath(QStringLiteral("pets.qg3"))); });
    start.Start();
    // Closing emits Closed, which calls OpenAfterStartUp directly. The window is therefore visible
    // on the next line, while reading the file is left to the event loop and WordCount is still 0.
    start.close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state.WordCount, 0) << "not before the window has been painted";
    // Passes the event loop until the puzzle is built, but ten times at most, so that a file that
    // never gets built fails the checks below instead of hanging the test.
    for (int i = 0; i < 10 && state.PuzzleBuilt != 1; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(state.PuzzleBuilt, 1);
    EXPECT_EQ(state.PuzzleSaved, 1) << "what is shown is what the file holds";
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.PuzzleTitle, QStringLiteral("Pets"));
    EXPECT_EQ(state.Descriptions[1], QStringLiteral("Meows"));
    EXPECT_EQ(window->Status()->Task(), QStringLiteral("Task:  Open File"));
    EXPECT_FALSE(window->Picture1()->IsBlank());
    EXPECT_TRUE(dialogs.fileRequests.isEmpty()) << "no file dialog";
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

TEST_F(StartUp, AFileOnTheCommandLineThatCannotBeOpenedIsSaidSo) {
    WriteSettings(0);
    QDir().mkdir(QStringLiteral("folder.qg3"));
    QFile other(QStringLiteral("notes.qg3"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("Shopping\r\n");
    other.close();
    struct Case {
        const char* name;
        // Three kinds of failure: a path that does not exist, a path that exists but is a folder,
        // and a file that can be read but does not begin with the expected heading. Only the last
        // has a fixed text; the other two messages contain the full path.
        const char* text; // nullptr: the message of the file's own path
    } cases[] = {
        {"missing.qg3", nullptr},
        {"folder.qg3", nullptr},
        {"notes.qg3",
         "Error.  Quillgrove could not open this file.  It is not a Quillgrove 2.x data file.  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.beeps = 0;
        dialogs.boxes.clear();
        const QString path = QDir::current().filePath(QString::fromLatin1(c.name));
        window->OpenAfterStartUp(path);
        // All five passes are made, even if the message comes in the first, so that a second box
        // for the same file would also be recorded and fail the size check.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.boxes.size(), 1);
        EXPECT_EQ(dialogs.boxes[0].text, c.text
                                             ? QString::fromLatin1(c.text)
                                             : QStringLiteral("Quillgrove could not open \"%1\".").arg(path));
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Open"));
        EXPECT_EQ(dialogs.beeps, 1);
        EXPECT_EQ(state.PuzzleBuilt, 0);
        EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    }
}

TEST(StartupWindowLogos, MaskAndImageCombineIntoTheLogoOverTheBackground) {
    // A 2 x 1 logo: the left pixel belongs to the logo (red), the right one is background.
    QImage mask(2, 1, QImage::Format_RGB32), image(2, 1, QImage::Format_RGB32);
    // The mask is black where the logo is and white elsewhere; the image is the reverse, black
    // outside the logo. Combining with AND and then OR gives the values expected below: on the
    // left 192 AND 0 is 0, and 0 OR 200 is 200; on the right 192 AND 255 stays 192, and OR 0
    // leaves it so.
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(0, 0, qRgb(200, 10, 10));
    image.setPixel(1, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(mask.save(QStringLiteral("m.bmp")));
    ASSERT_TRUE(image.save(QStringLiteral("i.bmp")));
    // Larger than the logo by one column and one row, so that pixels beyond its right and lower
    // edges can be checked as untouched.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(192, 192, 192));
    // The mask has to go first: it clears the place that the image then fills.
    StartupWindow::Combine(picture, QDir::current().absoluteFilePath(QStringLiteral("m.bmp")), false);
    StartupWindow::Combine(picture, QDir::current().absoluteFilePath(QStringLiteral("i.bmp")), true);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(192, 192, 192));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(192, 192, 192)) << "outside the logo";
    EXPECT_EQ(picture.pixel(0, 1), qRgb(192, 192, 192));
    // A missing file changes nothing.
    StartupWindow::Combine(picture, QStringLiteral("missing.bmp"), true);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(200, 10, 10));
}

TEST_F(MainWindowFixture, TitleWindowOkNoTitleYetAndCancel) {
    state.PuzzleTitle = QStringLiteral("Old");
    state.TitleFontName = QStringLiteral("Liberation Sans");
    struct Case {
        const char* button;
        const char* expected;
    };
    // The typed title has a comma and quotation marks, which must come through unchanged. Cancel
    // keeps the old title and the third button leaves an empty one, whatever has been typed.
    const Case cases[] = {{"ok", "Pets, \"and\" more"}, {"cancel", "Old"}, {"none", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Set again in each pass, because the pass before may have changed it and the box is
        // expected to open with "Old".
        state.PuzzleTitle = QStringLiteral("Old");
        ClearRecords();
        window->Run(Command::Title, CommandOrigin::Menu);
        TitleWindow* form = window->TitleEntry();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->TitleBox()->text(), QStringLiteral("Old"));
        EXPECT_EQ(form->TitleBox()->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(form->TitleBox()->font().pointSize(), 24);
        form->TitleBox()->setText(QStringLiteral("Pets, \"and\" more"));
        QPushButton* b = QString::fromLatin1(c.button) == QLatin1String("ok")       ? form->OkButton()
                         : QString::fromLatin1(c.button) == QLatin1String("cancel") ? form->CancelButton()
                                                                                    : form->NoTitleButton();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(state.PuzzleTitle, QString::fromUtf8(c.expected));
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(dialogs.Clicks(), 1);
        // Lets events still queued from closing the window be handled before the next pass opens
        // it again.
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWindowFixture, SoundWindowClicksOnlyWhenTheSoundIsNowOnAndSaveWritesTheSettings) {
    struct Case {
        bool on;
        bool save;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(c.on ? "on" : "off", c.save ? "save" : "done").toStdString());
        // Starts from the opposite of the choice to be made, so that each pass really changes the
        // setting.
        state.SoundOn = c.on ? 0 : 1;
        ClearRecords();
        // Removed in each pass, so that a file found afterwards can only have been written by this
        // pass.
        QFile::remove(SettingsFile::SettingsPath());
        window->Run(Command::Sound, CommandOrigin::Menu);
        SoundForm* form = window->SoundWindow();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->OnChoice()->isChecked(), !c.on) << "opens with the current setting";
        QRadioButton* choice = c.on ? form->OnChoice() : form->OffChoice();
        // Clicks near the left edge, where the round indicator is. By default QTest clicks the
        // middle of the widget, which can lie beyond the caption, where a radio button does not
        // react.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
        QTest::mouseClick(c.save ? form->SaveButton() : form->DoneButton(), Qt::LeftButton);
        EXPECT_EQ(state.SoundOn, c.on ? 1 : 0);
        // The setting after the choice decides: going from off to on gives one click, going from
        // on to off gives none.
        EXPECT_EQ(dialogs.Clicks(), c.on ? 1 : 0);
        EXPECT_EQ(window->Label18()->text(),
                  c.on ? QStringLiteral(" Sound:  On") : QStringLiteral(" Sound:  Off"));
        EXPECT_EQ(QFile::exists(SettingsFile::SettingsPath()), c.save);
        EXPECT_EQ(dialogs.boxes.size(), c.save ? 1 : 0);
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWindowFixture, AboutBoxShowsThisMachinesFactsAndRefreshesTheMemoryEverySecond) {
    window->Run(Command::About, CommandOrigin::Menu);
    AboutBox* about = window->About();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->SystemType()->text().isEmpty());
    EXPECT_TRUE(about->Version()->text().startsWith(QStringLiteral("Version:  ")));
    EXPECT_TRUE(about->Build()->text().startsWith(QStringLiteral("Build:  ")));
    EXPECT_TRUE(about->Cpu()->text().endsWith(QStringLiteral("  Processor")));
    EXPECT_TRUE(about->PhysicalMemory()->text().endsWith(QStringLiteral("Free")));
    EXPECT_TRUE(about->MemoryLoad()->text().endsWith(QStringLiteral(" %  in Use")));
    EXPECT_FALSE(about->UserName()->text().isEmpty());
    EXPECT_TRUE(about->Timer()->isActive());
    // Only the timer's state and its interval of 1000 ms are checked, so the test need not wait
    // for a tick.
    EXPECT_EQ(about->Timer()->interval(), 1000);
    ClearRecords();
    QTest::mouseClick(about->OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.Clicks(), 1);
    EXPECT_FALSE(about->isVisible());
}

} // namespace
