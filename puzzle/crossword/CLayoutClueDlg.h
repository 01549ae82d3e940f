#pragma once
// "Layout Clue": the column, row, length and direction of one box. Columns and rows are shown from 1.
#include <QDialog>

class CXWordGrid;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CLayoutClueDlg : public QDialog {
    Q_OBJECT
public:
    struct Values {
        int column = 1; // from 1
        int row = 1;    // from 1
        int length = 5;
        int direction = 0; // 0 Down, 1 Across
    };

    explicit CLayoutClueDlg(QWidget* parent = nullptr);

    void SetValues(const Values& values);
    // The values of the last OK that passed the integer check.
    Values GetValues() const { return values_; }

    QLineEdit* ColumnEdit() const { return column_; }
    QLineEdit* RowEdit() const { return row_; }
    QLineEdit* LengthEdit() const { return length_; }
    QRadioButton* DownButton() const { return down_; }
    QRadioButton* AcrossButton() const { return across_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // OK: a field that is not an integer gets "Please enter an integer." and the focus, and the
    // dialog stays open; otherwise the values are taken and the dialog closes.
    void accept() override;

    // Runs the dialog for box index until a valid OK or Cancel, checking the box against the grid
    // (the first failing check is shown, then the dialog again with the typed values). On OK stores
    // position, length and direction; number, clue and answer stay. Returns whether it stored.
    static bool LayoutEdit(CXWordGrid& grid, int index, QWidget* parent = nullptr);
    // A new Down box of length 5 at the top-left, laid out with LayoutEdit: its index, or -1 when the
    // grid is full ("The crossword is full, you cannot add more clues") or the dialog was cancelled.
    static int NewItem(CXWordGrid& grid, QWidget* parent = nullptr);

private:
    QLineEdit* column_;
    QLineEdit* row_;
    QLineEdit* length_;
    QRadioButton* down_;
    QRadioButton* across_;
    QPushButton* ok_;
    QPushButton* cancel_;
    Values values_;
};
