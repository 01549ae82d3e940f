/*
 * Keeps one replaceable runner per dialog in a function-local static, which is created on first
 * use and so is ready however early a runner is installed. An empty runner reports false and
 * running it does nothing.
 */
#include "crossword/CrosswordDialogs.h"

namespace {
CrosswordDialogs::Runner& ClueList() {
    static CrosswordDialogs::Runner runner;
    return runner;
}
CrosswordDialogs::Runner& Layout() {
    static CrosswordDialogs::Runner runner;
    return runner;
}
} // namespace

void CrosswordDialogs::SetClueListRunner(Runner runner) {
    ClueList() = std::move(runner);
}
bool CrosswordDialogs::HasClueListRunner() {
    return bool(ClueList());
}
void CrosswordDialogs::RunClueList(CXWordDoc& doc) {
    if (ClueList())
        ClueList()(doc);
}

void CrosswordDialogs::SetLayoutRunner(Runner runner) {
    Layout() = std::move(runner);
}
bool CrosswordDialogs::HasLayoutRunner() {
    return bool(Layout());
}
void CrosswordDialogs::RunLayout(CXWordDoc& doc) {
    if (Layout())
        Layout()(doc);
}
