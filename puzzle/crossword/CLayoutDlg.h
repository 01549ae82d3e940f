#pragma once
// "Layout": every box with its number, column, row and length; New, Edit and Delete change the grid at
// once. Boxes made here show "Unknown" until the dialog closes and the document renumbers them.
#include <QDialog>

class CXWordGrid;
class QPushButton;
class ClueListView;

class CLayoutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLayoutDlg(CXWordGrid& grid, QWidget* parent = nullptr);

    ClueListView* List() const { return list_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* EditButton() const { return edit_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* OkButton() const { return ok_; }

    void OnNew();
    void OnEdit();
    void OnDelete();

private:
    void Fill();
    void SelectRow(int position);

    CXWordGrid& grid_;
    ClueListView* list_;
    QPushButton* new_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* ok_;
};
