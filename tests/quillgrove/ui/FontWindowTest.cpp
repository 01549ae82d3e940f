// The font window shared by the title and settings windows, with its check window.
#include "MainWindowFixture.h"

#include "core/SettingsFile.h"
#include "print/FontCheck.h"
#include "print/FontCheckWindow.h"
#include "print/FontDialog.h"
#include "print/FontSource.h"
#include "print/PrintSettingsWindow.h"
#include "ui/TitleWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Checks how a font is chosen, from comparing the screen and printer lists to the window that
// offers the shared names and the title and settings windows that open it. The tests replace the
// global font source with fixed lists, so the results do not depend on the fonts installed. The
// font target in the state decides whether OK sets the title font or the clues font. A finished
// check leaves its list in the font window for later openings, while a cancelled one leaves no
// window and is run again.
class ListedFonts : public FontSource {
public:
    // Both lists are read anew at each call, so a test can change them between two openings.
    QStringList screen;
    QStringList printer;
    QStringList ScreenFonts() const override { return screen; }
    QStringList PrinterFonts() const override { return printer; }
};

// Each printer font is looked for in the screen list, and matches keep the printer's order, which
// is why Zed comes before Courier. The names "arial" and "Arial" do not match.
TEST(FontCheck, OffersOnlyTheFontsBothListsHaveAndReportsProgress) {
    const QStringList printer{QStringLiteral("Zed"), QStringLiteral("Courier"), QStringLiteral("arial"),
                              QStringLiteral("Only Printer")};
    const QStringList screen{QStringLiteral("Arial"), QStringLiteral("Courier"),
                             QStringLiteral("Only Screen"), QStringLiteral("Zed")};
    QList<long long> steps;
    // The callback gets the progress and decides whether to go on; true continues.
    const auto matches = FontCheck::Match(printer, screen, [&](long long p) {
        steps << p;
        return true;
    });
    ASSERT_TRUE(matches.has_value());
    EXPECT_EQ(*matches, (QStringList{QStringLiteral("Zed"), QStringLiteral("Courier")}))
        << "names compare exactly, case included";
    // Zed is found at j = 3 (progress 1 x 4); Courier at j = 1, counted as the last (2 x 4).
    EXPECT_EQ(steps.mid(0, 4), (QList<long long>{1, 2, 3, 4}));
    // Progress is the printer position times the screen position, both from 1. Courier is the
    // third step's printer font by no count but the second: 2 x 1 is reported first, then the
    // match counts as 2 x 4. The value can therefore fall, here from 4 to 2.
    EXPECT_EQ(steps.mid(4, 2), (QList<long long>{2, 8}));
    // The last printer font has no match and runs through the whole screen list, ending at 4 x 4.
    EXPECT_EQ(steps.last(), 16);

    int calls = 0;
    // The third call returns false. The result is then no list at all, which callers can tell from
    // an empty list where nothing matched.
    EXPECT_FALSE(FontCheck::Match(printer, screen, [&](long long) { return ++calls < 3; }).has_value());
    EXPECT_EQ(calls, 3) << "stops at once";
}

class FontWindow : public MainWindowFixture {
protected:
    // The lists are filled and installed before the base class sets up the main window, so nothing
    // it does there can reach the real fonts.
    void SetUp() override {
        fonts.screen = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("Screen Only")};
        fonts.printer = {QStringLiteral("Printer Only"), QStringLiteral("Liberation Serif"),
                         QStringLiteral("DejaVu Sans")};
        previous = FontSource::Install(&fonts);
        MainWindowFixture::SetUp();
    }
    // The reverse order: the main window goes first, then the earlier source is put back. The
    // installed pointer refers to a member of this fixture and must not stay in place after it.
    void TearDown() override {
        MainWindowFixture::TearDown();
        FontSource::Install(previous);
    }
    TitleWindow* OpenTitle() {
        window->Run(Command::Title, CommandOrigin::Menu);
        return window->TitleEntry();
    }
    ListedFonts fonts;
    const FontSource* previous = nullptr;
};

TEST_F(FontWindow, ChangeFontListsTheSharedFontsAndOkWithoutAPickTakesTheFirst) {
    TitleWindow* title = OpenTitle();
    ClearRecords();
    // The check has finished by the time the click returns, so the font window can be asked for at
    // once.
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    FontDialog* fontWindow = window->FontWindow();
    ASSERT_NE(fontWindow, nullptr);
    EXPECT_EQ(state.FontTarget, FontTarget::Title);
    EXPECT_TRUE(fontWindow->isVisible());
    EXPECT_EQ(fontWindow->windowTitle(), QStringLiteral("Select Title Font"));
    ASSERT_EQ(fontWindow->MatchList()->count(), 2);
    // The matches are shown sorted; both source lists have Liberation Serif first.
    EXPECT_EQ(fontWindow->MatchList()->item(0)->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(fontWindow->MatchList()->item(1)->text(), QStringLiteral("Liberation Serif"));
    // No row was picked, so OK falls back to row 0.
    QTest::mouseClick(fontWindow->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(fontWindow->isVisible());
    EXPECT_EQ(state.TitleFontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(title->TitleBox()->font().family(), QStringLiteral("DejaVu Sans")) << "used at once";
    EXPECT_EQ(dialogs.Clicks(), 2);
}

TEST_F(FontWindow, APickShowsTheSampleAndASecondOpeningReusesTheList) {
    TitleWindow* title = OpenTitle();
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    FontDialog* fontWindow = window->FontWindow();
    ASSERT_NE(fontWindow, nullptr);
    QListWidget* list = fontWindow->MatchList();
    // Item rectangles are in the coordinates of the list's viewport, so the click has to go there
    // and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(fontWindow->PickedIndex(), 1);
    EXPECT_EQ(fontWindow->Demo()->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(fontWindow->Demo()->text(), QStringLiteral("Sample"));
    QTest::mouseClick(fontWindow->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(state.TitleFontName, QStringLiteral("Times New Roman")) << "Cancel changes nothing";

    // The second opening shows the same list without checking again, even when the fonts changed.
    fonts.printer.clear();
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    // The same object comes back, so Cancel had only hidden it.
    EXPECT_EQ(window->FontWindow(), fontWindow);
    EXPECT_EQ(fontWindow->MatchList()->count(), 2);
    // The pick made before Cancel is still in force, so OK takes row 1 and not the first row.
    QTest::mouseClick(fontWindow->OkButton(), Qt::LeftButton);
    EXPECT_EQ(state.TitleFontName, QStringLiteral("Liberation Serif"));
}

TEST_F(FontWindow, CancellingTheCheckChangesNoFontAndTheNextOpeningChecksAgain) {
    TitleWindow* title = OpenTitle();
    // Press the check window's Cancel as soon as it shows.
    QTimer::singleShot(0, [this] {
        if (FontDialog* f = window->FontWindow(); f != nullptr && f->CheckWindow() != nullptr)
            QTest::mouseClick(f->CheckWindow()->CancelButton(), Qt::LeftButton);
    });
    // Many fonts, so that the check takes several turns of the event loop.
    for (int k = 0; k < 40; ++k) {
        // The added names differ between the lists, so the work grows to 43 fonts on each side but
        // the matches are still the same two.
        fonts.screen << QStringLiteral("Screen %1").arg(k);
        fonts.printer << QStringLiteral("Printer %1").arg(k);
    }
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->FontWindow(), nullptr);
    EXPECT_EQ(state.TitleFontName, QStringLiteral("Times New Roman"));

    // The timer fired only once, so this second check runs to its end.
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    ASSERT_NE(window->FontWindow(), nullptr);
    EXPECT_TRUE(window->FontWindow()->HasList());
    EXPECT_EQ(window->FontWindow()->MatchList()->count(), 2);
}

TEST_F(FontWindow, OkOnAnEmptyListKeepsThePreviousFont) {
    fonts.printer = {QStringLiteral("Printer Only")};
    TitleWindow* title = OpenTitle();
    QTest::mouseClick(title->FontButton(), Qt::LeftButton);
    FontDialog* fontWindow = window->FontWindow();
    ASSERT_NE(fontWindow, nullptr);
    // A check without matches still counts as finished and opens the window, unlike a cancelled
    // one. OK then has no first row to fall back on.
    EXPECT_EQ(fontWindow->MatchList()->count(), 0);
    QTest::mouseClick(fontWindow->OkButton(), Qt::LeftButton);
    EXPECT_EQ(state.TitleFontName, QStringLiteral("Times New Roman"));
}

TEST_F(FontWindow, TheCluesTargetSetsTheCluesFont) {
    // Set by hand because the window is opened directly here, not through a button that would
    // choose the target.
    state.FontTarget = FontTarget::Clues;
    FontDialog* fontWindow = window->OpenFontWindow();
    ASSERT_NE(fontWindow, nullptr);
    QTest::mouseClick(fontWindow->OkButton(), Qt::LeftButton);
    EXPECT_EQ(state.CluesFontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(state.TitleFontName, QStringLiteral("Times New Roman"));
}

TEST_F(FontWindow, SettingsWindowDoneChangesTheLayoutAtOnceWithoutWritingTheFile) {
    // A file left by an earlier run would make the check at the end fail for the wrong reason.
    QFile::remove(SettingsFile::SettingsPath());
    window->Run(Command::Settings, CommandOrigin::Toolbar);
    PrintSettingsWindow* settings = window->SettingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->OnePage()->isChecked());
    EXPECT_EQ(settings->Label2()->text(), QStringLiteral("Times New Roman"));
    // A radio button reacts only over its mark and label, so the click goes near the left edge;
    // the middle of a wide button could miss.
    QTest::mouseClick(settings->TwoPages(), Qt::LeftButton, {},
                      QPoint(8, settings->TwoPages()->height() / 2));
    QTest::mouseClick(settings->DoneButton(), Qt::LeftButton);
    // Done derives the print sizes and positions from the chosen layout and puts them in the state
    // right away.
    EXPECT_EQ(state.PageLayout, 2);
    EXPECT_EQ(state.GridPrintWidth, 9500);
    EXPECT_EQ(state.GridPrintHeight, 9500);
    EXPECT_EQ(state.CluesTop, 1000);
    EXPECT_FALSE(QFile::exists(SettingsFile::SettingsPath()));
    // Lets the closed window go, so that the next command makes a new one that reads the state.
    QCoreApplication::processEvents();
    window->Run(Command::Settings, CommandOrigin::Menu);
    EXPECT_TRUE(window->SettingsWindow()->TwoPages()->isChecked()) << "made anew from the current values";
}

// The clue font name comes from the settings file: the settings window shows it as written,
// never as markup that could load a picture.
TEST_F(FontWindow, TheCluesFontNameIsShownAsPlainText) {
    state.CluesFontName = QStringLiteral("<img src=\"/tmp/x.png\">Arial");
    window->Run(Command::Settings, CommandOrigin::Menu);
    PrintSettingsWindow* settings = window->SettingsWindow();
    ASSERT_NE(settings, nullptr);
    // A label left on automatic detection would treat this name as rich text. The format is
    // checked besides the text because text() returns the same string in both cases.
    EXPECT_EQ(settings->Label2()->textFormat(), Qt::PlainText);
    EXPECT_EQ(settings->Label2()->text(), state.CluesFontName);
}

TEST_F(FontWindow, ACluesFontStaysAfterCancelButOnlySaveWritesIt) {
    QFile::remove(SettingsFile::SettingsPath());
    window->Run(Command::Settings, CommandOrigin::Menu);
    PrintSettingsWindow* settings = window->SettingsWindow();
    ASSERT_NE(settings, nullptr);
    // This button sets the target to the clues, which steers the OK further down.
    QTest::mouseClick(settings->CluesFontButton(), Qt::LeftButton);
    EXPECT_EQ(state.FontTarget, FontTarget::Clues);
    FontDialog* fontWindow = window->FontWindow();
    ASSERT_NE(fontWindow, nullptr);
    QTest::mouseClick(fontWindow->OkButton(), Qt::LeftButton);
    EXPECT_EQ(state.CluesFontName, QStringLiteral("DejaVu Sans"));
    // The settings window is still open and has to show the new name without being reopened.
    EXPECT_EQ(settings->Label2()->text(), QStringLiteral("DejaVu Sans"));
    // OK in the font window had already changed the state, and Cancel here does not take that
    // back.
    QTest::mouseClick(settings->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(state.CluesFontName, QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(QFile::exists(SettingsFile::SettingsPath()));

    QCoreApplication::processEvents();
    window->Run(Command::Settings, CommandOrigin::Menu);
    // Leaves the message from saving as the only box recorded.
    ClearRecords();
    QTest::mouseClick(window->SettingsWindow()->SaveButton(), Qt::LeftButton);
    QFile file(SettingsFile::SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The font was chosen in the previous settings window, so Save writes the current state and
    // not just what was changed in its own window.
    EXPECT_TRUE(file.readAll().contains("DejaVu Sans"));
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Save Settings"));
}

} // namespace
