#pragma once
// "Word Changes": the words that did not fit, a change box for the replacement of the word picked,
// and Change, No New Words and Done; before any word is replaced, Arrange for Most Words offers
// the order of the words that leaves the fewest to replace. The builder opens it without waiting
// for it.
#include <QDialog>

class GeneratorState;
class QLineEdit;
class QListWidget;
class QPushButton;

class WordChangesWindow : public QDialog {
    Q_OBJECT
public:
    explicit WordChangesWindow(GeneratorState& state, QWidget* parent = nullptr);

    QListWidget* WordList() const { return list_; }
    QLineEdit* ChangeBox() const { return change_; }
    QPushButton* ChangeButton() const { return changeButton_; }
    QPushButton* NoNewWordsButton() const { return noNewWords_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* ArrangeButton() const { return arrange_; }

    // Picks the word in row 'row' of the list, as a click on it does.
    void Pick(int row);
    // Word i (the first that equals ChangeWord) becomes the text of the change box.
    void ApplyChange();

    static const char* const Explanation;
    static const char* const NoBetterOrderText;

protected:
    void reject() override {} // only Done or No New Words finish with the words
    void closeEvent(QCloseEvent* event) override;

private:
    void Picked(const QString& word);
    void OnDone();
    void OnNoNewWords();
    void OnArrange();
    // Closes the window for good (it is deleted later; what follows may open a new one) and returns
    // the state, whose words and grid are no longer those saved or opened.
    GeneratorState& Finish();

    GeneratorState& state_;
    QListWidget* list_ = nullptr;
    QLineEdit* change_ = nullptr;
    QPushButton* changeButton_ = nullptr;
    QPushButton* noNewWords_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* arrange_ = nullptr;
    bool finishing_ = false;
};
