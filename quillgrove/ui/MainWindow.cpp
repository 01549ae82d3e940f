#include "ui/MainWindow.h"

#include "core/EventPacer.h"
#include "core/GeneratorState.h"
#include "core/LastFolder.h"
#include "print/FontDialog.h"
#include "print/PrintSettingsWindow.h"
#include "ui/AboutBox.h"
#include "ui/CommandTable.h"
#include "ui/DescriptionsWindow.h"
#include "ui/HelpWindow.h"
#include "ui/HostDialogs.h"
#include "ui/MainWindowBackground.h"
#include "ui/PictureButton.h"
#include "ui/PuzzlePicture.h"
#include "ui/SoundForm.h"
#include "ui/StatusWindow.h"
#include "ui/TitleWindow.h"
#include "ui/ToolbarArt.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"
#include "ui/WordChangesWindow.h"
#include "ui/WordsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// One toolbar button: its place in the grid, the command it runs and a caption that also serves as
// object name, tooltip and accessible name.
struct ToolbarCell {
    int row;
    int column;
    Command command;
    const char* caption;
};

// BuildToolbar turns row and column into twips, so the order of entries does not matter for the
// layout. Row 4 leaves column 1 empty.
constexpr ToolbarCell kToolbar[] = {
    {0, 0, Command::Words, "Words"},     {0, 1, Command::Build, "Build"},
    {0, 2, Command::New, "New"},         {1, 0, Command::Descriptions, "Descriptions"},
    {1, 1, Command::Title, "Title"},     {1, 2, Command::Print, "Print"},
    {2, 0, Command::SaveAs, "Save As"},  {2, 1, Command::Open, "Open"},
    {2, 2, Command::Preview, "Preview"}, {3, 0, Command::Settings, "Settings"},
    {3, 1, Command::Sound, "Sound"},     {3, 2, Command::Help, "Help"},
    {4, 0, Command::About, "About"},     {4, 2, Command::Quit, "Quit"},
};

// A window frame's title bar and borders, in twips, for turning the stored outer size into the
// inside size before the window system has told us its own.
constexpr int kFrameWidthTwips = 120;
// Open takes these two off the outer size, and MainWindowTwips adds them back when no frame is
// reported; both must use the same values or the stored size drifts.
constexpr int kFrameHeightTwips = 405;

// The texts the action and event labels show, here and in the print layout: the labels are made
// wide enough for the longest of them in the window's font.
const char* const kActionTexts[] = {
    " Action:  Idle",
    " Action:  Loading Quillgrove ",
    " Action:  Idle ",
    " Action:  Initializing...",
    " Action:  Building Crossword...",
    " Action:  Retrieving saved puzzle",
    " Action:  Print Puzzle",
    " Action:  Preparing Print Preview",
    "Saving to disk...",
    "Retrieving from disk...",
    "One Moment Please...",
};
const char* const kEventTexts[] = {
    " Event:  Idle",
    " Event:  Initializing...",
    " Event:  Arranging Words into Crossword",
    " Event:  Analyzing puzzle/Summarizing",
    " Event:  Drawing",
    " Event:  Preparing to display letters",
    " Event:  Preparing to Print Puzzle",
    " Event:  Drawing 'Boxes' to Printer",
    " Event:  Drawing 'Boxes' to Preview",
    " Event:  Sending Title to Printer",
    " Event:  Sending Title to Preview",
    " Event:  Sending Puzzle Letters to Preview",
    " Event:  Sending Solution to Printer",
    " Event:  Sending Clues to Printer",
    " Event:  Sending Clues to Preview",
};

template <std::size_t N> QStringList Texts(const char* const (&texts)[N]) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// The room between the labels (and the toolbar frames) and Picture1.
constexpr int kPictureGapTwips = 225;

// Kept right of and below Picture1 when it grows: a little more than the design size leaves, so
// that the picture keeps its design size in a window of the design size whatever its frame.
constexpr int PictureMarginTwips = 480;

} // namespace

MainWindow::MainWindow(GeneratorState& state, HostDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs), today_(QDate::currentDate()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Quillgrove 3.0"));
    setFont(Twips::FormFont());
    // The classic button face, on which the toolbar frames' grey and cream lines read as raised.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);

    commands_ = new CommandTable(*this, state_);
    auto* central = new MainWindowBackground(this);
    setCentralWidget(central);
    picture1_ = new PuzzlePicture(central);
    BuildToolbar(central);
    BuildLabels(central);
    Twips::Place(picture1_, 3600, 240, 5175, 5175);
    picture1_->move(pictureLeft_, picture1_->y());
    central->installEventFilter(this); // Picture1 grows with the window
    BuildMenus();
    status_ = new StatusWindow(this);
}

// The command table is freed by hand; the widgets made here are children and go with the base
// class.
MainWindow::~MainWindow() {
    delete commands_;
}

void MainWindow::BuildToolbar(QWidget* central) {
    for (const ToolbarCell& cell : kToolbar) {
        auto* button = new PictureButton(central);
        button->setObjectName(QString::fromLatin1(cell.caption));
        button->setToolTip(QString::fromLatin1(cell.caption));
        button->setAccessibleName(QString::fromLatin1(cell.caption));
        Twips::Place(button, 480 + 1080 * cell.column, 560 + 960 * cell.row, 495, 495);
        const Command command = cell.command;
        connect(button, &PictureButton::clicked, this,
                [this, command] { Run(command, CommandOrigin::Toolbar); });
        buttons_.insert(command, button);

        auto* caption = new QLabel(QString::fromLatin1(cell.caption), central);
        caption->setAlignment(Qt::AlignCenter);
        const bool wide = command == Command::Descriptions;
        const int width = wide ? 975 : 735;
        Twips::Place(caption, 480 + 1080 * cell.column + 247 - width / 2, 285 + 960 * cell.row, width, 255);
        // Wider where the font needs it, still centred over its button.
        const int fitted = Twips::FitWidth(caption, {caption->text()}, width);
        caption->setGeometry(caption->geometry().center().x() + 1 - fitted / 2, caption->y(), fitted,
                             caption->height());
        captions_.insert(command, caption);
    }
}

void MainWindow::BuildLabels(QWidget* central) {
    auto framed = [central](int x, int y, int w, const QString& text) {
        auto* label = new QLabel(text, central);
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        Twips::Place(label, x, y, w, 255);
        return label;
    };
    label1_ = framed(240, 5040, 3135, QStringLiteral(" Action: Idle"));
    label17_ = framed(240, 5400, 3135, QStringLiteral(" Event: Idle"));
    label18_ = framed(240, 5760, 1455, QString());
    label19_ = framed(1920, 5760, 1455, QString());
    // Each as wide as the longest text it shows in the window's font: the event texts were cut.
    const int status = std::max(Twips::FitWidth(label1_, ActionTexts(), 3135),
                                Twips::FitWidth(label17_, EventTexts(), 3135));
    label1_->resize(status, label1_->height());
    label17_->resize(status, label17_->height());
    label18_->resize(
        Twips::FitWidth(label18_, {QStringLiteral(" Sound:  On"), QStringLiteral(" Sound:  Off")}, 1455),
        label18_->height());
    const int gap = Twips::ToPixels(1920 - 240 - 1455);
    label19_->setGeometry(std::max(label19_->x(), label18_->geometry().right() + 1 + gap), label19_->y(),
                          Twips::FitWidth(label19_, {DateText(QDate(2000, 12, 28))}, 1455),
                          label19_->height());
    int right = 0;
    for (const QLabel* label : {label1_, label17_, label19_})
        right = std::max(right, label->geometry().right() + 1);
    pictureLeft_ = std::max(Twips::ToPixels(3600), right + Twips::ToPixels(kPictureGapTwips));
    label1_->setObjectName(QStringLiteral("Label1"));
    label17_->setObjectName(QStringLiteral("Label17"));
    label18_->setObjectName(QStringLiteral("Label18"));
    label19_->setObjectName(QStringLiteral("Label19"));
}

// The usual keys of a desktop program run the menu entries (without the toolbar's press effect).
void MainWindow::BuildMenus() {
    // Makes a menu entry that runs its command with the Menu origin, and records it for
    // MenuAction. Without keys the entry has no shortcut.
    auto add = [this](QMenu* menu, const QString& text, Command command, const QKeySequence& keys = {}) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { Run(command, CommandOrigin::Menu); });
        actions_.insert(command, action);
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("&New"), Command::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addSeparator();
    add(file, QStringLiteral("&Open..."), Command::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    add(file, QStringLiteral("&Save As..."), Command::SaveAs, QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    add(file, QStringLiteral("&Quit"), Command::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* crossword = menuBar()->addMenu(QStringLiteral("&Crossword"));
    add(crossword, QStringLiteral("&Words"), Command::Words);
    add(crossword, QStringLiteral("&Descriptions"), Command::Descriptions);
    add(crossword, QStringLiteral("&Title"), Command::Title);
    crossword->addSeparator();
    add(crossword, QStringLiteral("&Build"), Command::Build);
    add(crossword, QStringLiteral("&Arrange for Most Words"), Command::Arrange);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    add(options, QStringLiteral("&Print Crossword"), Command::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    add(options, QStringLiteral("Print P&review"), Command::Preview);
    options->addSeparator();
    add(options, QStringLiteral("&Settings"), Command::Settings);
    add(options, QStringLiteral("So&und"), Command::Sound);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // Contents shows the help pages, like the toolbar's Help button (without its press effect).
    contents_ = help->addAction(QStringLiteral("&Contents"));
    contents_->setShortcut(QKeySequence(Qt::Key_F1));
    // Goes straight to OpenHelp and not through Run, so it is missing from actions_:
    // MenuAction(Command::Help) gives null, and HelpContentsAction is the way to reach this entry.
    connect(contents_, &QAction::triggered, this, [this] { OpenHelp(); });
    help->addSeparator();
    add(help, QStringLiteral("&About..."), Command::About);
}

QStringList MainWindow::ActionTexts() {
    return Texts(kActionTexts);
}

QStringList MainWindow::EventTexts() {
    return Texts(kEventTexts);
}

QString MainWindow::DateText(const QDate& day) {
    return QStringLiteral(" Date:  ") + day.toString(QStringLiteral("MM/dd/yy"));
}

// Works before Open as well, since Open writes the label again from today_.
void MainWindow::SetToday(const QDate& day) {
    today_ = day;
    label19_->setText(DateText(today_));
}

void MainWindow::ShowSoundLabel() {
    // Only the value 1 counts as on.
    label18_->setText(state_.SoundOn == 1 ? QStringLiteral(" Sound:  On") : QStringLiteral(" Sound:  Off"));
}

// The file waits in a zero timer until control is back in the event loop. Its name is captured by
// copy, because the caller's string may be gone by then, and with this window as the timer's
// context nothing runs once the window is destroyed.
void MainWindow::OpenAfterStartUp(const QString& file) {
    Open();
    state_.ResetGrid();
    state_.ClearWords();
    state_.ResetTitle();
    // After those resets, which would clear the file's words.
    if (!file.isEmpty())
        QTimer::singleShot(0, this, [this, file] { commands_->OpenAtStartUp(file); });
}

void MainWindow::Open() {
    // 1. Size and position (twips; the stored size is the outer one, frame included), kept on a
    // screen and at least the design size, which shows every part of the window.
    const qreal dpi = Twips::ScreenDpi();
    const QRect wanted(Twips::ToPixels(state_.WindowLeft, dpi), Twips::ToPixels(state_.WindowTop, dpi),
                       Twips::ToPixels(state_.WindowWidth, dpi), Twips::ToPixels(state_.WindowHeight, dpi));
    const QSize least = Twips::Size(DesignWidthTwips, DesignHeightTwips, dpi) +
                        QSize(pictureLeft_ - Twips::ToPixels(3600, dpi), 0);
    QRect outer = wanted;
    // A place stored on a screen that is no longer there is brought onto the main screen.
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft() + QPoint(wanted.width() / 2, 10));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        outer = WindowFit::Fit(wanted, screen->availableGeometry(), least);
        setMinimumSize(least.boundedTo(screen->availableGeometry().size()) -
                       Twips::Size(kFrameWidthTwips, kFrameHeightTwips, dpi));
    } else {
        outer.setSize(wanted.size().expandedTo(least));
    }
    move(outer.topLeft());
    resize(outer.size() - Twips::Size(kFrameWidthTwips, kFrameHeightTwips, dpi));
    // 2. Status texts.
    label19_->setText(DateText(today_));
    SetActionLabel(QStringLiteral(" Action:  Loading Quillgrove "));
    SetEventLabel(QStringLiteral(" Event:  Initializing..."));
    ShowSoundLabel();
    // 3. Show, frames, pauses.
    show();
    static_cast<MainWindowBackground*>(centralWidget())->SetFramesShown(true);
    state_.StatusPause(state_.StatusDelaySteps);
    state_.StatusPause(state_.StatusDelaySteps);
    // The window system now knows its frame: make the outer size the one placed.
    const QSize frameExtra = frameGeometry().size() - size();
    if (frameExtra.width() > 0 || frameExtra.height() > 0)
        resize(outer.size() - frameExtra);
    // 4. Up images.
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        const QSize size = it.value()->size();
        const qreal ratio = devicePixelRatioF();
        it.value()->SetPictures(ToolbarArt::Picture(it.key(), false, size, ratio),
                                ToolbarArt::Picture(it.key(), true, size, ratio));
        it.value()->ShowPressed(false);
    }
    // 5. A fresh puzzle.
    state_.ResetGrid();
    state_.ClearWords();
    state_.ResetTitle();
    // 6. Idle.
    SetActionLabel(QStringLiteral(" Action:  Idle "));
    SetEventLabel(QStringLiteral(" Event:  Idle"));
    setWindowTitle(QStringLiteral("Quillgrove 3.0"));
}

// This and the accessors below give null until the window has been opened and again after it is
// deleted. One that is merely hidden is still returned.
WordsWindow* MainWindow::WordsEntry() const {
    return wordsWindow_;
}

DescriptionsWindow* MainWindow::DescriptionsEntry() const {
    return descriptionsWindow_;
}

WordChangesWindow* MainWindow::WordChangesEntry() const {
    return wordChangesWindow_;
}

TitleWindow* MainWindow::TitleEntry() const {
    return titleWindow_;
}

PrintSettingsWindow* MainWindow::SettingsWindow() const {
    return settings_;
}

SoundForm* MainWindow::SoundWindow() const {
    return sound_;
}

AboutBox* MainWindow::About() const {
    return about_;
}

HelpWindow* MainWindow::Help() const {
    return help_;
}

FontDialog* MainWindow::FontWindow() const {
    return fontWindow_;
}

void MainWindow::Run(Command command, CommandOrigin origin) {
    commands_->Run(command, origin);
}

// Makes a new window at each call, and wordsWindow_ follows the newest. The other openers do the
// same, apart from OpenHelp and OpenFontWindow, which reuse a window that still exists.
WordsWindow* MainWindow::OpenWordsWindow() {
    wordsWindow_ = new WordsWindow(state_, dialogs_, this);
    wordsWindow_->show();
    wordsWindow_->activateWindow();
    return wordsWindow_;
}

DescriptionsWindow* MainWindow::OpenDescriptionsWindow() {
    descriptionsWindow_ = new DescriptionsWindow(state_, this);
    descriptionsWindow_->show();
    descriptionsWindow_->activateWindow();
    return descriptionsWindow_;
}

TitleWindow* MainWindow::OpenTitleWindow() {
    // The title window asks for the font window through this callback; the choice comes back by
    // the FontChosen connection in OpenFontWindow.
    titleWindow_ = new TitleWindow(
        state_, [this] { OpenFontWindow(); }, this);
    titleWindow_->show();
    titleWindow_->activateWindow();
    return titleWindow_;
}

SoundForm* MainWindow::OpenSoundWindow() {
    // The callback lets the sound form refresh Label18 here after a change of the setting.
    sound_ = new SoundForm(
        state_, [this] { ShowSoundLabel(); }, this);
    sound_->show();
    sound_->activateWindow();
    return sound_;
}

PrintSettingsWindow* MainWindow::OpenSettingsWindow() {
    settings_ = new PrintSettingsWindow(
        state_, [this] { OpenFontWindow(); }, this);
    settings_->show();
    settings_->activateWindow();
    return settings_;
}

AboutBox* MainWindow::OpenAboutBox() {
    about_ = new AboutBox(state_, this);
    about_->show();
    about_->activateWindow();
    return about_;
}

// Closing the help window deletes it and clears help_, so the next call makes a new one. If it is
// still open it returns to its contents and is raised, as it may lie behind other windows.
HelpWindow* MainWindow::OpenHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->ShowContents();
    help_->show();
    help_->raise();
    help_->activateWindow();
    return help_;
}

FontDialog* MainWindow::OpenFontWindow() {
    if (fontWindow_ == nullptr) {
        fontWindow_ = new FontDialog(state_, this);
        // Connected once, together with the window's creation, so reopening does not stack up
        // handlers. The title and settings windows are looked up when the signal comes, because
        // either may have been closed or replaced since.
        connect(fontWindow_, &FontDialog::FontChosen, this, [this](FontTarget target) {
            if (target == FontTarget::Title && titleWindow_ != nullptr)
                titleWindow_->ShowTitleFont();
            if (target == FontTarget::Clues && settings_ != nullptr)
                settings_->ShowCluesFont();
        });
    }
    FontDialog* window = fontWindow_;
    if (!window->OpenWindow()) {
        // The check was cancelled: the next opening starts it again.
        window->deleteLater();
        // deleteLater only acts once the event loop gets to it, so the pointer is cleared at once;
        // otherwise the next call could pick up a window about to vanish. Callers get null in this
        // case.
        fontWindow_ = nullptr;
        return nullptr;
    }
    return window;
}

void MainWindow::SetActionLabel(const QString& text) {
    label1_->setText(text);
}

void MainWindow::SetEventLabel(const QString& text) {
    label17_->setText(text);
}

// Set on this window, not as the application's override cursor, so there is no stack to unwind: a
// single Arrow undoes any number of Hourglass calls.
void MainWindow::SetPointer(HostPointer pointer) {
    if (pointer == HostPointer::Hourglass)
        setCursor(Qt::WaitCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// A count of zero or less does nothing. With visible pauses off, pending events are handled in one
// pass whatever the count, so no time is spent waiting.
void MainWindow::ProcessEvents(int times) {
    if (times <= 0)
        return;
    if (visiblePauses_)
        EventPacer::Run(times);
    else
        QCoreApplication::processEvents();
}

// Uses the same window as RunWithProgress, so each of the two sets the activation attribute for
// itself before showing it.
void MainWindow::ShowStatusWindow(const QString& task) {
    status_->SetTask(task);
    // It only tells: the keyboard stays with the window that had it, before and after.
    status_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    status_->show();
    status_->raise();
}

void MainWindow::CloseStatusWindow() {
    status_->hide();
}

// The job works on threads of its own; this thread only polls it, so the windows repaint and the
// Cancel button answers. The status window is modal meanwhile: no command may change the words
// that are being arranged.
bool MainWindow::RunWithProgress(const QString& task, ProgressJob& job) {
    // Hidden first because Qt applies a new modality only when a window is next shown; it may
    // still be up from ShowStatusWindow.
    status_->hide();
    status_->setWindowModality(Qt::ApplicationModal);
    status_->SetTask(task);
    status_->ShowProgress(true);
    status_->SetProgress(job.ProgressText());
    status_->setAttribute(Qt::WA_ShowWithoutActivating, false); // its Cancel takes the keyboard
    status_->show();
    status_->raise();
    SetPointer(HostPointer::Hourglass);

    bool cancelled = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(40);
    // Runs every 40 ms, 25 times a second. The captures by reference hold because loop and poll
    // live until the method returns, and the nested loop ends only within it.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        status_->SetProgress(job.ProgressText());
        if (job.Finished())
            loop.quit();
    });
    const QMetaObject::Connection cancel =
        connect(status_->CancelButton(), &QPushButton::clicked, &loop, [&] {
            // Cancel only asks. The loop keeps turning until the job reports that it has finished,
            // and the next poll puts the job's own text back in place of this one.
            cancelled = true;
            status_->SetProgress(QStringLiteral("Cancelling..."));
            job.Cancel();
        });
    // Started after the connections are made. A job that ends at once is not missed, as the first
    // poll asks Finished rather than waiting for a signal.
    job.Start();
    poll.start();
    loop.exec();
    poll.stop();
    disconnect(cancel);
    // Reached after a cancel too, so the job has been waited for before the caller has it back.
    job.Wait();

    // Undoes the setup in reverse, again hidden before the modality changes, so that
    // ShowStatusWindow finds a plain window without progress or modality.
    status_->hide();
    status_->ShowProgress(false);
    status_->setWindowModality(Qt::NonModal);
    SetPointer(HostPointer::Arrow);
    // A press of Cancel gives false even if the job came to its end in the meantime.
    return !cancelled;
}

void MainWindow::OpenWordChanges() {
    wordChangesWindow_ = new WordChangesWindow(state_, this);
    wordChangesWindow_->show();
    wordChangesWindow_->activateWindow();
}

// Draws in two steps, the boxes and then the letters, each announced in the event label and
// followed by a pause. Both lists are worked out from the state when their step comes. The label
// keeps its last text; putting it back to idle is left to the caller.
void MainWindow::DrawPuzzle() {
    SetEventLabel(QStringLiteral(" Event:  Drawing"));
    state_.StatusPause(state_.StatusDelaySteps);
    picture1_->DrawLines(PuzzleDisplay::Boxes(state_));
    SetEventLabel(QStringLiteral(" Event:  Preparing to display letters"));
    state_.StatusPause(state_.StatusDelaySteps);
    picture1_->DrawLetters(PuzzleDisplay::Letters(state_));
}

void MainWindow::ClearPicture() {
    picture1_->Clear();
}

void MainWindow::Beep() {
    dialogs_.Beep();
}

QWidget* MainWindow::DialogParent() {
    return isVisible() ? this : nullptr;
}

void MainWindow::MessageBox(const QString& text, const QString& title, HostIcon icon) {
    dialogs_.MessageBox(DialogParent(), text, title, icon);
}

// The forms the core shows ("Build" after opening a file without words) have their Ok only.
void MainWindow::ShowMessageForm(MessageForm form) {
    AskMessageForm(form);
}

int MainWindow::AskMessageForm(MessageForm form) {
    const int button = dialogs_.RunMessageForm(DialogParent(), MessageFormContent::For(form));
    state_.PlayClick();
    return button;
}

// File requests start in the folder used last, and a file chosen makes its folder the one used.
QString MainWindow::ChooseFile(const HostFileRequest& request) {
    // A copy, since the request is const and the folder may have to be filled in. A folder given
    // by the caller wins over the remembered one.
    HostFileRequest asked = request;
    if (asked.folder.isEmpty())
        asked.folder = LastFolder::Load();
    const QString path = dialogs_.ChooseFile(DialogParent(), asked);
    // An empty path means no file was chosen; the remembered folder then stays as it was.
    if (!path.isEmpty())
        LastFolder::Remember(path);
    return path;
}

// Over the window it is asked from (the print options or the preview), else over this one.
bool MainWindow::ChoosePrinter(PrinterChoice& choice) {
    QWidget* active = QApplication::activeWindow();
    return dialogs_.ChoosePrinter(active != nullptr ? active : DialogParent(), choice);
}

void MainWindow::PlaySound(const QString& path, bool wait) {
    dialogs_.PlaySound(path, wait);
}

// The reverse of the placing in Open, for storing the outer size and place. At 96 dpi an inside
// width of 607 pixels without a frame gets 8 added, and 615 * 1440 / 96 gives 9225 twips again.
std::optional<HostWindowTwips> MainWindow::MainWindowTwips() {
    const qreal dpi = Twips::ScreenDpi();
    const QRect outer = frameGeometry();
    QSize size = outer.size();
    // Without a window manager there is no frame; count the usual one so that the stored outer size
    // does not shrink from run to run.
    if (size == this->size())
        size += QSize(Twips::ToPixels(kFrameWidthTwips, dpi), Twips::ToPixels(kFrameHeightTwips, dpi));
    HostWindowTwips twips;
    twips.height = std::round(size.height() * Twips::PerInch / dpi);
    twips.width = std::round(size.width() * Twips::PerInch / dpi);
    twips.top = std::round(outer.top() * Twips::PerInch / dpi);
    twips.left = std::round(outer.left() * Twips::PerInch / dpi);
    return twips;
}

// The flag goes up first, so that a close event caused by ending the program passes without
// running ExitProgram.
void MainWindow::EndProgram() {
    ending_ = true;
    dialogs_.EndProgram();
}

void MainWindow::OpenWindow(Window window) {
    // There is no default branch, so a compiler can warn when a new Window value has no case here.
    switch (window) {
    case Window::Words:
        OpenWordsWindow();
        break;
    case Window::Descriptions:
        OpenDescriptionsWindow();
        break;
    case Window::Title:
        OpenTitleWindow();
        break;
    case Window::Settings:
        OpenSettingsWindow();
        break;
    case Window::Sound:
        OpenSoundWindow();
        break;
    case Window::Help:
        OpenHelp();
        break;
    case Window::About:
        OpenAboutBox();
        break;
    case Window::PrintOptions:
        if (openPrint_)
            openPrint_();
        break;
    case Window::PreviewOptions:
        if (openPreview_)
            openPreview_();
        break;
    }
}

void MainWindow::ShowButtonPressed(Command command, bool pressed) {
    // A command without a toolbar button, such as Arrange, gives null here and nothing happens.
    if (PictureButton* button = ToolbarButton(command))
        button->ShowPressed(pressed);
}

// Picture1 keeps its place and design size, and takes what a larger window offers to its right and
// below, staying square so the puzzle grows evenly.
void MainWindow::PlacePicture() {
    const qreal dpi = Twips::ScreenDpi();
    const QSize room = centralWidget()->size();
    const int margin = Twips::ToPixels(PictureMarginTwips, dpi);
    const int side =
        std::max(Twips::ToPixels(5175, dpi), std::min(room.width() - pictureLeft_ - margin,
                                                      room.height() - Twips::ToPixels(240, dpi) - margin));
    picture1_->setGeometry(pictureLeft_, Twips::ToPixels(240, dpi), side, side);
}

// Only listens: the resize is passed on, so the central widget still handles it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        PlacePicture();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ending_ && !commands_->CloseByFrame()) {
        event->ignore(); // Cancel in the unsaved-work question keeps the window
        return;
    }
    ending_ = true;
    event->accept();
}
