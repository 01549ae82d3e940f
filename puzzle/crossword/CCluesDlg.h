#pragma once
// "Clues": every box with its number, answer and clue, sorted by the number's text; Edit opens the
// Edit Clue dialog for the selected box. Edits go straight into the grid; there is no Cancel.
#include <QDialog>

class CXWordGrid;
class QPushButton;
class ClueListView;

class CCluesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCluesDlg(CXWordGrid& grid, QWidget* parent = nullptr);

    ClueListView* List() const { return list_; }
    QPushButton* EditButton() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }

    // Edit Clue for the first selected row, then the list again with the same row position selected.
    void OnEdit();

private:
    void Fill();
    void SelectRow(int position);

    CXWordGrid& grid_;
    ClueListView* list_;
    QPushButton* edit_;
    QPushButton* ok_;
};
