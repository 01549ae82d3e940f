// Starts the editor with documents open and saves a picture of its main window. Nothing may ask a
// question: a message on the way fails the run instead of blocking it.
//   screenshot_editor OUT.png FILE...   FILE... open, their windows tiled, the last one active
#include "WindowShot.h"
#include "app/CPuzzleApp.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/IniFile.h"
#include "framework/Prompter.h"
#include "page/PropertiesSheet.h"
#include "res/Pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cstdio>

namespace {
using WindowShot::Note;

// Every question noted and answered with its default.
class NotingPrompter final : public Prompter {
public:
    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon, const QString&) override {
        Note(text);
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    int Choose(const QString& caption, const QString&, const QStringList&) override {
        Note(caption);
        return -1;
    }
    QString OpenFileName(const FileRequest& request) override {
        Note(request.title);
        return {};
    }
    QString SaveFileName(const FileRequest& request) override {
        Note(request.title);
        return {};
    }
    bool ChooseFont(QFont&, const QString& title) override {
        Note(title);
        return false;
    }
    bool ChooseColour(QColor&) override {
        Note(QStringLiteral("colour"));
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot_editor OUT.png FILE...\n");
        return 2;
    }
    // A settings folder of its own: no tip at start-up, none of the person's recent files, and no
    // hand-over to an editor that runs already.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("puzzle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Puzzle"));
    QApplication::setWindowIcon(Pictures::Icon(128));
    const QStringList args = QApplication::arguments().mid(1);

    const QString profile = home.filePath(QStringLiteral("puzzle.INI"));
    IniFile(profile).WriteInt(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1); // 1: no tip
    NotingPrompter notes;
    SetPrompter(&notes);
    InstallPropertiesSheet();
    bool saved = false;
    {
        CPuzzleApp app(profile);
        if (app.InitInstance({}) == CPuzzleApp::Start::Run && app.MainFrame()) {
            for (const QString& file : args.mid(1)) {
                if (!app.OpenDocumentFile(QFileInfo(file).absoluteFilePath()))
                    Note(QStringLiteral("could not open ") + file);
            }
            app.MainFrame()->MdiArea()->tileSubWindows();
            saved = WindowShot::Save(*app.MainFrame(), args[0]);
        }
    }
    SetPrompter(nullptr);
    return saved ? 0 : 1;
}
