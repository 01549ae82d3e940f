#pragma once
// An application with the two fake document types and its main window shown offscreen, answering
// every question from a script.
#include "FakePageDocument.h"
#include "app/CMainFrame.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CWinApp.h"
#include "puzzle/ScriptedPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The popup of the menu bar whose text is text, and the item of a menu for command id.
inline QMenu* TopMenu(QMenuBar* bar, const QString& text) {
    for (QAction* a : bar->actions()) {
        if (a->text() == text)
            return a->menu();
    }
    return nullptr;
}

inline QAction* MenuAction(QMenu* menu, int id) {
    for (QAction* a : menu->actions()) {
        if (a->data().toInt() == id)
            return a;
    }
    return nullptr;
}

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        FakePageDocument::nextNewSucceeds = true;
        app = MakeApp();
        app->AddDocTemplate(FakeTemplate(CPageDocument::Kind::WordSearch, viewHandlesRedo));
        app->AddDocTemplate(FakeTemplate(CPageDocument::Kind::Crossword));
        auto main = std::make_unique<CMainFrame>(*app);
        frame = main.get();
        app->SetMainFrame(std::move(main));
        frame->show();
    }
    void TearDown() override {
        CMainFrame::SetPopupRunner({});
        app.reset();
        Flush();
    }
    virtual std::unique_ptr<CWinApp> MakeApp() { return std::make_unique<CWinApp>(ProfilePath()); }

    QString ProfilePath() const { return dir.filePath(QStringLiteral("puzzle.INI")); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // File New, answering the type chooser with index.
    FakePageDocument* New(int index) {
        prompter.AnswerChoice(index);
        return static_cast<FakePageDocument*>(app->FileNew());
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    bool viewHandlesRedo = false;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<CWinApp> app;
    CMainFrame* frame = nullptr;
};
