#pragma once
// The editor's main window "Puzzle": the framework's multi-document frame with the program's menus
// (128 with no document, 129 word search, 130 crossword, and the context menus 154 and 155),
// accelerator table 128, toolbar 128 with its pictures, the command strings and the document icons,
// and the tip of the day at the top of the "&Help" popup.
#include "framework/CMDIFrameWnd.h"

class CWinApp;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(CWinApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    static const QString kTitle; // "Puzzle"

    // The resources the main window is built from.
    static FrameResources MainResources();

    // The program's child frames.
    CMDIChildWnd* CreateChildFrame(PrintableDocument* doc) override;

    // The tip of the day item at the top of the "&Help" popup, or a "&Help" popup of its own
    // when the menu bar has none (made once for the whole run).
    void InsertTipOfTheDay(QMenuBar* bar);

protected:
    void PrepareMenuBar(QMenuBar* bar) override;
    // A window that closes keeps its place in the settings file for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    CWinApp& app_;
    QMenu* tipHelpMenu_ = nullptr;
};
