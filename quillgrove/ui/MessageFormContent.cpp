/*
 * Maps each message form to its fixed caption, text and button captions. Button order is part of
 * the contract: MessageFormDialog reports the pressed button by its index, makes the first one the
 * default and lets Escape press the last one. Reordering a list here therefore changes what
 * callers receive as well as what the user sees.
 */
#include "ui/MessageFormContent.h"

MessageFormContent MessageFormContent::For(MessageForm form) {
    // The ampersand marks the access key of the letter after it, so "C&ontinue" answers to O and
    // leaves C to "&Cancel" on the same form.
    const QString ok = QStringLiteral("&Ok");
    const QString cont = QStringLiteral("C&ontinue");
    const QString cancel = QStringLiteral("&Cancel");
    const QString save = QStringLiteral("Save Puzzle?");
    switch (form) {
    case MessageForm::Build:
        // This button is spelt "&OK", unlike the shared "&Ok" of the other one-button forms.
        return {QStringLiteral("Build"),
                QStringLiteral("A Crossword Puzzle cannot be built until you have entered words...."),
                {QStringLiteral("&OK")}};
    case MessageForm::Words:
        return {QStringLiteral("Words"),
                QStringLiteral("A Crossword Puzzle must be built before you can enter descriptions for your "
                               "words...."),
                {ok}};
    case MessageForm::Print:
        return {
            QStringLiteral("Print"),
            QStringLiteral("You must build a crossword puzzle before you can Print or Preview it!  Use this "
                           "feature after you have completed a crossword puzzle."),
            {ok}};
    case MessageForm::Save:
        return {
            QStringLiteral("Save"),
            QStringLiteral("You cannot save a crossword puzzle that hasn't been built!  Use the save feature "
                           "after you have completed a puzzle and would like to save it to disk."),
            {ok}};
    // New Puzzle is index 0 and Cancel index 1, so Enter on the untouched form starts a new
    // puzzle, while Escape gives 1.
    case MessageForm::NewPuzzle:
        return {
            QStringLiteral("New Puzzle?"),
            QStringLiteral("You already have a crossword puzzle built.  If you wish to build another, choose "
                           "NEW PUZZLE.  Otherwise, choose CANCEL."),
            {QStringLiteral("&New Puzzle"), cancel}};
    // The save forms share one caption and one pair of buttons and differ only in their text.
    // Continue is 0 and Cancel is 1 in each, so one test of the result serves them all.
    case MessageForm::SavePuzzle:
        return {
            save,
            QStringLiteral("The current puzzle may have changes that have not been saved.  If you wish to "
                           "save it, click CANCEL and save the puzzle.  Otherwise, click CONTINUE and you "
                           "will lose the current puzzle from memory."),
            {cont, cancel}};
    case MessageForm::SavePuzzleNew:
        return {
            save,
            QStringLiteral("You have not yet saved the current crossword puzzle. If you would like to save "
                           "it before clearing it from memory, click CANCEL and save the puzzle.  Otherwise, "
                           "click CONTINUE."),
            {cont, cancel}};
    case MessageForm::SavePuzzleOpen:
        return {
            save,
            QStringLiteral("You have not saved the current crossword puzzle.  If you would like to save it "
                           "before retrieving another one, click CANCEL and save the puzzle.  Otherwise, "
                           "click CONTINUE."),
            {cont, cancel}};
    case MessageForm::SavePuzzleQuit:
        return {
            save,
            QStringLiteral("The current puzzle may have changes that have not been saved.  If you wish to "
                           "save it before quitting Quillgrove, click CANCEL and then save the puzzle.  "
                           "Otherwise, click CONTINUE."),
            {cont, cancel}};
    }
    // Reached only with a value outside the cases above. The form would then have no caption, text
    // or buttons.
    return {};
}
