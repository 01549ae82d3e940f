#pragma once
// The filter on typed keys of the word boxes and the change box: letters A to Z pass (small ones as
// capitals), Backspace passes, every other typed character is discarded with a beep. Keys that type
// nothing (arrows, Tab, Delete, Home...) are left alone; the filter works on typed keys only.
#include <QObject>

#include <functional>

class LetterFilter : public QObject {
    Q_OBJECT
public:
    LetterFilter(std::function<void()> beep, QObject* parent = nullptr);

    // The character code a typed code becomes: itself for A..Z and Backspace, the capital for a..z,
    // 0 when it is discarded.
    static int Apply(int code);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> beep_;
};
