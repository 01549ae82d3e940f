#pragma once
// The generator's main window: the puzzle picture, the toolbar of picture buttons in their raised
// frames, the menus, the four status labels. It is the core's host: status texts, pointer, pauses,
// the status window, Word Changes, the drawing; what blocks or leaves the program (message boxes,
// message forms, file dialogs, sounds, the end) goes through HostDialogs.
#include "ui/CommandHost.h"

#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>

class AboutBox;
class CommandTable;
class PrintSettingsWindow;
class FontDialog;
class WordsWindow;
class TitleWindow;
class DescriptionsWindow;
class WordChangesWindow;
class GeneratorState;
class HelpWindow;
class HostDialogs;
class PictureButton;
class PuzzlePicture;
class QAction;
class QLabel;
class SoundForm;
class StatusWindow;

class MainWindow : public QMainWindow, public CommandHost {
    Q_OBJECT
public:
    // The outer size the window is laid out for (the settings' defaults), in twips: the least it
    // opens with, as every part of it shows then (wider by what labels wider than their design
    // size push Picture1 to the right).
    static constexpr int DesignWidthTwips = 9225;
    static constexpr int DesignHeightTwips = 6960;

    MainWindow(GeneratorState& state, HostDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The opening steps: size and place, status texts, show, frames, up images, fresh state.
    void Open();
    // What follows the start-up window: Open, the state made fresh once more, then, when a file
    // was named on the command line, that file opened as the Open command opens a chosen one,
    // once the window has been painted.
    void OpenAfterStartUp(const QString& file = {});

    // Runs a command as its menu entry or its toolbar button does.
    void Run(Command command, CommandOrigin origin);

    // Pauses spread over a visible moment (the default); tests turn that off.
    void SetVisiblePauses(bool visible) { visiblePauses_ = visible; }
    // The day shown in Label19 (today unless set).
    void SetToday(const QDate& day);
    static QString DateText(const QDate& day);
    // The texts Label1 and Label17 show (here and in the print layout), for which they are sized.
    static QStringList ActionTexts();
    static QStringList EventTexts();

    // The print options and preview options windows come from the print layer; until one is set
    // the command stops after its checks and status text.
    void SetPrintWindowOpener(std::function<void()> open) { openPrint_ = std::move(open); }
    void SetPreviewWindowOpener(std::function<void()> open) { openPreview_ = std::move(open); }

    // The windows it opens.
    WordsWindow* OpenWordsWindow();
    DescriptionsWindow* OpenDescriptionsWindow();
    TitleWindow* OpenTitleWindow();
    SoundForm* OpenSoundWindow();
    PrintSettingsWindow* OpenSettingsWindow();
    AboutBox* OpenAboutBox();
    HelpWindow* OpenHelp();
    // The shared font window (title or clues font as FontTarget says).
    FontDialog* OpenFontWindow();
    // Shows Label18 for the current sound setting.
    void ShowSoundLabel();

    // Parts, for the windows and for tests.
    GeneratorState& State() const { return state_; }
    HostDialogs& Dialogs() const { return dialogs_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label17() const { return label17_; }
    QLabel* Label18() const { return label18_; }
    QLabel* Label19() const { return label19_; }
    PuzzlePicture* Picture1() const { return picture1_; }
    PictureButton* ToolbarButton(Command command) const { return buttons_.value(command); }
    QLabel* ToolbarCaption(Command command) const { return captions_.value(command); }
    QAction* MenuAction(Command command) const { return actions_.value(command); }
    QAction* HelpContentsAction() const { return contents_; }
    StatusWindow* Status() const { return status_; }
    WordsWindow* WordsEntry() const;
    DescriptionsWindow* DescriptionsEntry() const;
    WordChangesWindow* WordChangesEntry() const;
    TitleWindow* TitleEntry() const;
    SoundForm* SoundWindow() const;
    PrintSettingsWindow* SettingsWindow() const;
    AboutBox* About() const;
    HelpWindow* Help() const;
    FontDialog* FontWindow() const;
    CommandTable& Commands() const { return *commands_; }

    // GeneratorHost.
    void SetActionLabel(const QString& text) override;
    void SetEventLabel(const QString& text) override;
    void SetPointer(HostPointer pointer) override;
    void ProcessEvents(int times) override;
    void ShowStatusWindow(const QString& task) override;
    void CloseStatusWindow() override;
    bool RunWithProgress(const QString& task, ProgressJob& job) override;
    void OpenWordChanges() override;
    void DrawPuzzle() override;
    void ClearPicture() override;
    void Beep() override;
    void MessageBox(const QString& text, const QString& title, HostIcon icon) override;
    void ShowMessageForm(MessageForm form) override;
    QString ChooseFile(const HostFileRequest& request) override;
    bool ChoosePrinter(PrinterChoice& choice) override;
    void PlaySound(const QString& path, bool wait) override;
    std::optional<HostWindowTwips> MainWindowTwips() override;
    void EndProgram() override;

    // CommandHost.
    void OpenWindow(Window window) override;
    int AskMessageForm(MessageForm form) override;
    void ShowButtonPressed(Command command, bool pressed) override;
    void MarkEnding() override { ending_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar(QWidget* central);
    void BuildLabels(QWidget* central);
    void PlacePicture();
    // The parent for message boxes: this window once it is shown, else none.
    QWidget* DialogParent();

    GeneratorState& state_;
    HostDialogs& dialogs_;
    CommandTable* commands_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label17_ = nullptr;
    QLabel* label18_ = nullptr;
    QLabel* label19_ = nullptr;
    PuzzlePicture* picture1_ = nullptr;
    QMap<Command, PictureButton*> buttons_;
    QMap<Command, QLabel*> captions_;
    QMap<Command, QAction*> actions_;
    QAction* contents_ = nullptr;
    StatusWindow* status_ = nullptr;
    QPointer<WordsWindow> wordsWindow_;
    QPointer<DescriptionsWindow> descriptionsWindow_;
    QPointer<WordChangesWindow> wordChangesWindow_;
    QPointer<TitleWindow> titleWindow_;
    QPointer<SoundForm> sound_;
    QPointer<PrintSettingsWindow> settings_;
    QPointer<AboutBox> about_;
    QPointer<HelpWindow> help_;
    QPointer<FontDialog> fontWindow_;
    std::function<void()> openPrint_;
    std::function<void()> openPreview_;
    QDate today_;
    int pictureLeft_ = 0; // Picture1's left edge in pixels, right of the labels however wide
    bool visiblePauses_ = true;
    bool ending_ = false;
};
