#pragma once
// "Edit Word List": the words of a word search in a list kept in alphabetical order (ignoring
// case), a field to type a new word, Add and Remove (Delete in the list), which selects the next
// word. OK writes the list, in its order, into the document's word buffers; the caller then takes
// WordCount() as the number of words.
#include "wordsearch/CPuzzleDoc.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class CWordListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 131;
    // Add stays disabled once the list holds this many words.
    static constexpr int kAddLimit = 39;
    // The words the list shows at once when the dialog opens.
    static constexpr int kShownWords = 15;

    CWordListDlg(std::array<CPuzzleDoc::WordBuffer, CPuzzleDoc::kMaxWords>& words, uint16_t count,
                 QWidget* parent = nullptr);

    uint16_t WordCount() const { return wordCount_; }
    // The entries in list order.
    QStringList Entries() const;

    QLineEdit* EditField() const { return edit_; }        // 1003
    QListWidget* ListBox() const { return list_; }        // 1002
    QPushButton* AddButton() const { return add_; }       // 4
    QPushButton* RemoveButton() const { return remove_; } // 3
    QPushButton* OkButton() const { return ok_; }         // 1
    QPushButton* CancelButton() const { return cancel_; } // 2

public Q_SLOTS:
    void OnAdd();
    void OnRemove();
    void OnOK();

private:
    void OnEditChanged();
    void OnSelectionChanged();
    // The height of one word in the list; an empty list measures a word it holds for a moment.
    int RowHeight();
    // Inserts text at its place in the case-blind order, after any equal entries.
    void InsertSorted(const QString& text);

    std::array<CPuzzleDoc::WordBuffer, CPuzzleDoc::kMaxWords>& words_;
    uint16_t wordCount_;
    QLineEdit* edit_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
