// Starts the generator, opens a puzzle (which builds it) and saves a picture of the main window.
// Nothing may ask a question: a message on the way fails the run instead of blocking it.
//   screenshot_generator OUT.png FILE.qg3
#include "WindowShot.h"
#include "core/GeneratorState.h"
#include "ui/HostDialogs.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

namespace {
using WindowShot::Note;

// Silent, every message noted; the one file dialog answered with the puzzle to open.
class NotingDialogs final : public HostDialogs {
public:
    explicit NotingDialogs(QString file) : file_(std::move(file)) {}
    void Beep() override {}
    void PlaySound(const QString&, bool) override {}
    void MessageBox(QWidget*, const QString& text, const QString&, HostIcon) override { Note(text); }
    int RunMessageForm(QWidget*, const MessageFormContent& content) override {
        Note(content.caption);
        return static_cast<int>(content.buttons.size()) - 1;
    }
    QString ChooseFile(QWidget*, const HostFileRequest&) override { return std::exchange(file_, QString()); }
    void EndProgram() override {}

private:
    QString file_;
};
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot_generator OUT.png FILE.qg3\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillgrove"));
    // As the generator's own start: metric-compatible stand-ins for the fonts its windows name.
    Twips::InstallFontStandIns();
    const QStringList args = QApplication::arguments().mid(1);
    const QString out = QFileInfo(args[0]).absoluteFilePath();
    const QString puzzle = QFileInfo(args[1]).absoluteFilePath();
    // A settings folder and a working folder of its own, so that no settings file of the person's
    // is read or written.
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", work.path().toLocal8Bit());
    QDir::setCurrent(work.path());

    GeneratorState state;
    NotingDialogs dialogs(puzzle);
    MainWindow main(state, dialogs);
    state.SetHost(&main);
    main.SetVisiblePauses(false);
    main.SetToday(QDate(2026, 1, 1)); // the same picture on any day
    // What the start-up window sets, without a settings file: the standard settings, sound off.
    state.SetStartupDefaults();
    state.SoundOn = 0;
    state.DeriveLayoutValues();
    main.Open();
    state.ResetGrid();
    state.ClearWords();
    state.ResetTitle();
    main.Run(Command::Open, CommandOrigin::Menu);
    if (state.PuzzleBuilt != 1)
        Note(QStringLiteral("the puzzle was not built"));
    const bool saved = WindowShot::Save(main, out);
    state.SetHost(nullptr);
    return saved ? 0 : 1;
}
