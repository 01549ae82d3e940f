#pragma once
// The crossword's list dialogs (Clues and Layout) as the document reaches them: the windows install a
// runner for each, tests install fakes. Without a runner (headless use) the command is disabled.
#include <functional>

class CXWordDoc;

class CrosswordDialogs {
public:
    // Runs the dialog modally over the document's grid and returns when it closes.
    using Runner = std::function<void(CXWordDoc& doc)>;

    static void SetClueListRunner(Runner runner);
    static bool HasClueListRunner();
    static void RunClueList(CXWordDoc& doc);

    static void SetLayoutRunner(Runner runner);
    static bool HasLayoutRunner();
    static void RunLayout(CXWordDoc& doc);
};
