// Every text of the generator's windows shows whole at the fonts in use: no label's text is wider
// (or, wrapped, taller) than its box, no text box is lower than its font, no button's caption is
// cut. Each window is grabbed as it is painted, with the longest texts it shows.
#include "MainWindowFixture.h"

#include "ui/AboutBox.h"
#include "ui/DescriptionsWindow.h"
#include "ui/MessageFormContent.h"
#include "ui/MessageFormDialog.h"
#include "ui/PuzzlePicture.h"
#include "ui/SoundForm.h"
#include "ui/StartupWindow.h"
#include "ui/StatusWindow.h"
#include "ui/TitleWindow.h"
#include "ui/WordChangesWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// What does not show whole in window, one line each.
std::string Clipped(QWidget* window) {
    (void)window->grab(); // polished, laid out and painted as on the screen
    // Collects one line for each widget that fails and ends as an empty string when everything
    // fits. Comparing the result with "" therefore prints the widgets concerned, with needed and
    // given sizes, when a test fails.
    QStringList clipped;
    auto name = [](const QWidget* w, const QString& text) {
        return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did. That matters for
        // windows that are only grabbed and never shown, where isVisible would be false for every
        // child and nothing would be measured.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // contentsRect leaves out the frame but not the label's own margin, which is taken off
        // here on each side: a frameless label of 100 x 20 with margin 2 has 96 x 16 for its text.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        if (label->wordWrap()) {
            // heightForWidth already counts margin and frame, so it is compared with the label's
            // full height and not with room.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                clipped << name(label, label->text()) +
                               QStringLiteral(": %1 high in %2").arg(needed).arg(label->height());
            continue;
        }
        const QFontMetrics metrics(label->font());
        QString text = label->text();
        // With a buddy the "&" marks the shortcut letter and is not drawn, so it must not add to
        // the width.
        if (label->buddy() != nullptr)
            text.remove(QLatin1Char('&'));
        const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
        if (needed.width() > room.width() || metrics.height() > room.height())
            clipped << name(label, label->text()) + QStringLiteral(": %1 x %2 in %3 x %4")
                                                        .arg(needed.width())
                                                        .arg(metrics.height())
                                                        .arg(room.width())
                                                        .arg(room.height());
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // The frame takes its width above and below the text: a font 20 high in a frame of 2 needs
        // a box of 24.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int needed = QFontMetrics(box->font()).height() + 2 * frame;
        if (box->isVisibleTo(window) && box->height() < needed)
            clipped << name(box, box->font().family()) +
                           QStringLiteral(": %1 high for its font, %2 given").arg(needed).arg(box->height());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // A push button needs its caption plus 4 pixels, so a caption 60 wide needs 64. Radio
        // buttons and check boxes also have an indicator and a gap beside the text, which their
        // size hint includes.
        const int needed =
            qobject_cast<const QPushButton*>(button) != nullptr
                ? QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width() + 4
                : button->sizeHint().width();
        if (needed > button->width())
            clipped << name(button, button->text()) +
                           QStringLiteral(": %1 wide in %2").arg(needed).arg(button->width());
    }
    return clipped.join(QLatin1Char('\n')).toStdString();
}

// Remembers every status text a command shows.
class RecordingMainWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    // Each text is stored and then handed on to MainWindow, so the labels still change and can be
    // measured.
    QStringList actions, events;
    void SetActionLabel(const QString& text) override {
        actions << text;
        MainWindow::SetActionLabel(text);
    }
    void SetEventLabel(const QString& text) override {
        events << text;
        MainWindow::SetEventLabel(text);
    }
};

// The event texts were cut ("Arranging Words into Crosswo").
TEST_F(MainWindowFixture, TheMainWindowShowsEveryStatusTextWhole) {
    auto recording = std::make_unique<RecordingMainWindow>(state, dialogs);
    // Kept because the fixture's window takes over ownership below and has only the type
    // MainWindow, without the recorded lists.
    RecordingMainWindow* w = recording.get();
    // The host is switched before the assignment below destroys the fixture's first window, so the
    // state never points to a window that is gone.
    state.SetHost(w);
    window = std::move(recording);
    w->SetVisiblePauses(false);
    w->Open();
    EXPECT_EQ(Clipped(w), "");
    // The texts the window is sized for include those a build shows.
    MakeBuilt();
    window->Run(Command::New, CommandOrigin::Menu);
    // Whatever the commands showed must be in the window's own lists; only a blank action text is
    // excused. The loops below measure every entry of those lists, so the two steps together cover
    // each text recorded here.
    for (const QString& text : w->actions)
        EXPECT_TRUE(text.trimmed().isEmpty() || MainWindow::ActionTexts().contains(text))
            << text.toStdString();
    for (const QString& text : w->events)
        EXPECT_TRUE(MainWindow::EventTexts().contains(text)) << text.toStdString();
    for (const QString& text : MainWindow::ActionTexts()) {
        w->SetActionLabel(text);
        EXPECT_EQ(Clipped(w), "");
    }
    for (const QString& text : MainWindow::EventTexts()) {
        w->SetEventLabel(text);
        EXPECT_EQ(Clipped(w), "");
    }
    // The picture keeps its distance from the labels beside it.
    EXPECT_GT(w->Picture1()->geometry().left(), w->Label17()->geometry().right());
    // QRect::right() is left + width - 1, the last column inside the label. A label at 10 with
    // width 50 ends at 59, so the picture may begin at 60 at the earliest.
    EXPECT_GT(w->Picture1()->geometry().left(), w->Label1()->geometry().right());
}

TEST_F(MainWindowFixture, TheEntryWindowsShowTheirTextsWhole) {
    // FIX shares no letter with the other three words, so it cannot cross any of them. With this
    // list Build is expected to bring up the word changes window, which is measured below.
    EnterWords({QStringLiteral("CROSSWORD"), QStringLiteral("MAZE"), QStringLiteral("FIX"),
                QStringLiteral("ZEBRA")});
    window->Run(Command::Words, CommandOrigin::Menu);
    EXPECT_EQ(Clipped(window->WordsEntry()), "");
    window->Run(Command::Build, CommandOrigin::Menu);
    ASSERT_NE(window->WordChangesEntry(), nullptr);
    EXPECT_EQ(Clipped(window->WordChangesEntry()), "");
    window->Run(Command::Descriptions, CommandOrigin::Menu);
    EXPECT_EQ(Clipped(window->DescriptionsEntry()), "");
    window->Run(Command::Sound, CommandOrigin::Menu);
    EXPECT_EQ(Clipped(window->SoundWindow()), "");
    window->Run(Command::About, CommandOrigin::Menu);
    EXPECT_EQ(Clipped(window->About()), "");
    for (const char* task :
         {"Task:  Build Puzzle", "Task:  New Puzzle", "Task:  Open File", "Task:  Save puzzle to disk"}) {
        // The task texts are set directly, so the status window can be measured with each of them
        // without running the commands.
        window->Status()->SetTask(QString::fromLatin1(task));
        EXPECT_EQ(Clipped(window->Status()), "");
    }
    for (const MessageForm form :
         {MessageForm::Build, MessageForm::Words, MessageForm::Print, MessageForm::Save,
          MessageForm::NewPuzzle, MessageForm::SavePuzzle, MessageForm::SavePuzzleNew,
          MessageForm::SavePuzzleOpen, MessageForm::SavePuzzleQuit}) {
        // The dialog is built and grabbed but never run, so it waits for no answer.
        MessageFormDialog dialog(MessageFormContent::For(form));
        EXPECT_EQ(Clipped(&dialog), "") << dialog.windowTitle().toStdString();
    }
    // Start() is not called: the window is measured as constructed, without reading settings or
    // playing a sound.
    StartupWindow start(state);
    EXPECT_EQ(Clipped(&start), "");
}

// In the title font, whichever face it is: a tall one cut the top of the "S" of "Science".
TEST_F(MainWindowFixture, TheTitleBoxFitsTheTitleFont) {
    // Set before the command runs, because the title window fills its box from the state when it
    // opens. The text has a tall "S" and a "g" that reaches below the line.
    state.PuzzleTitle = QStringLiteral("Science Puzzle Sg");
    window->Run(Command::Title, CommandOrigin::Menu);
    TitleWindow* form = window->TitleEntry();
    ASSERT_NE(form, nullptr);
    // Goes through every family installed on the machine, since the height a box needs depends on
    // the font. ShowTitleFont applies the new name to the window already open, and the trace names
    // the family that fails.
    for (const QString& family : QFontDatabase::families()) {
        SCOPED_TRACE(family.toStdString());
        state.TitleFontName = family;
        form->ShowTitleFont();
        EXPECT_EQ(Clipped(form), "");
    }
}

} // namespace
