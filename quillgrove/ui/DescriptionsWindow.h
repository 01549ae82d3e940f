#pragma once
// "Word Descriptions": the words of the built puzzle in an alphabetical list and a box for the
// description of the word picked. Picking another word keeps the text typed for the previous one.
#include <QDialog>

class GeneratorState;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class DescriptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionsWindow(GeneratorState& state, QWidget* parent = nullptr);

    QListWidget* WordList() const { return list_; }
    QPlainTextEdit* DescriptionBox() const { return description_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Picks the word shown in row 'row' of the list, as a click on it does.
    void Pick(int row);
    void StoreDescription();
    void LoadDescription();

    static const char* const Instructions;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Picked(const QString& word);
    void OnDone();
    void OnCancel();
    // The first index at which Words holds DescriptionWord, 0 when none.
    int DescriptionIndex() const;

    GeneratorState& state_;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
