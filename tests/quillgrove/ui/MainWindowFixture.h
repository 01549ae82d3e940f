#pragma once
// A main window over a fresh state with recording dialogs, opened as at start-up with the fonts the
// program runs with, pauses immediate.
#include "RecordingDialogs.h"

#include "core/GeneratorState.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"
#include "ui/WordsWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Twips::InstallFontStandIns();
        window = std::make_unique<MainWindow>(state, dialogs);
        state.SetHost(window.get());
        window->SetVisiblePauses(false);
        window->Open();
    }
    void TearDown() override {
        state.SetHost(nullptr);
        window.reset();
        QCoreApplication::processEvents();
    }

    // The word list as Done in WordsWindow takes it.
    void EnterWords(const QStringList& words) { WordsWindow::TakeWords(state, words); }
    void Build() { window->Run(Command::Build, CommandOrigin::Menu); }
    // A built crossword of CAT and TEA (TEA crosses the T).
    void MakeBuilt() {
        EnterWords({QStringLiteral("CAT"), QStringLiteral("TEA")});
        Build();
        ASSERT_EQ(state.PuzzleBuilt, 1);
    }
    void MakeSaved() {
        MakeBuilt();
        dialogs.fileAnswers << QDir::current().filePath(QStringLiteral("saved.qg3"));
        window->Run(Command::SaveAs, CommandOrigin::Menu);
        ASSERT_EQ(state.PuzzleSaved, 1);
    }
    // Forgets what the set-up recorded.
    void ClearRecords() {
        dialogs.beeps = 0;
        dialogs.sounds.clear();
        dialogs.boxes.clear();
        dialogs.forms.clear();
        dialogs.fileRequests.clear();
        dialogs.programEnds = 0;
    }

    GeneratorState state;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};
