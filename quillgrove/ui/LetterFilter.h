#pragma once
// The letter filter of the word boxes and the change box: letters A to Z pass (small ones as
// capitals), Backspace passes, every other typed character is discarded with a beep. Keys that type
// nothing (arrows, Tab, Delete, Home...) and the editing shortcuts (paste, copy, cut, undo, select
// all) are left to the box. Text that comes in any other way (pasted by shortcut or context menu,
// dropped, from an input method) goes through the same filter as a whole: its letters are kept
// as capitals and the rest is dropped with one beep (LetterValidator, which holds the rule).
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

class LetterFilter : public QObject {
    Q_OBJECT
public:
    LetterFilter(std::function<void()> beep, QObject* parent = nullptr);

    // Puts a box under the filter: its typed keys and every text that reaches it.
    void Install(QLineEdit* box);
    // Shows a text the program puts in a box (a stored word) as it is: the filter is for what
    // the person brings in, and a word read from a file is not changed by showing it.
    static void ShowText(QLineEdit* box, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> beep_;
};
