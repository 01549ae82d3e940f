#pragma once
// "Words": thirty boxes for the word list, in three columns of ten, with Done, New Words and Cancel.
// Not modal; made afresh at every opening from the state as it is.
#include <QDialog>
#include <QList>
#include <QStringList>

class GeneratorState;
class HostDialogs;
class QLineEdit;
class QPushButton;

class WordsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int BoxCount = 30;

    WordsWindow(GeneratorState& state, HostDialogs& dialogs, QWidget* parent = nullptr);

    // The word boxes Text1..Text30 (index 0 is Text1).
    QLineEdit* Box(int index) const { return boxes_[index]; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* NewWordsButton() const { return newWords_; }
    QPushButton* CancelButton() const { return cancel_; }
    int MouseMoves() const { return mouseMoves_; }

    // The words of the boxes that hold text, in box order, the empty boxes passed over; WordsEntered
    // follows the count. Descriptions (by index), the grid and PuzzleBuilt stay as they are.
    static void TakeWords(GeneratorState& state, const QStringList& boxes);
    // Boxes 1..WordCount show the words, the others stay as they are.
    void FillWordBoxes();

    // The text of the New Words confirmation.
    static const char* const ConfirmText;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void OnDone();
    void OnNewWords();
    void OnCancel();
    QStringList BoxTexts() const;

    GeneratorState& state_;
    HostDialogs& dialogs_;
    QList<QLineEdit*> boxes_;
    QPushButton* done_ = nullptr;
    QPushButton* newWords_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int mouseMoves_ = 0;
};
