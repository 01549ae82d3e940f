/*
 * Shows the grid's items in a sorted list and changes the grid directly from its buttons. Each
 * handler works on the grid first and then calls Fill, which rebuilds all rows, because rows carry
 * item indexes that an edit can make stale. A row's position in the sorted list and its item's
 * index in the grid are different numbers: the first restores the selection, the second addresses
 * the grid. Numbers are not recomputed here; the document does that after the dialog has closed.
 */
#include "crossword/CLayoutDlg.h"

#include "crossword/CLayoutClueDlg.h"
#include "crossword/CXWordGrid.h"
#include "crossword/ClueListView.h"
#include "crossword/DialogUnits.h"

#include <QPushButton>

CLayoutDlg::CLayoutDlg(CXWordGrid& grid, QWidget* parent) : QDialog(parent), grid_(grid) {
    setWindowTitle(QStringLiteral("Layout"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const DialogUnits du(DialogUnits::DialogFont());
    du.SetupDialog(this, 322, 158);

    list_ = new ClueListView(this);
    list_->setObjectName(QStringLiteral("1035"));
    du.Place(list_, 4, 4, 316, 132);
    new_ = new QPushButton(QStringLiteral("&New"), this);
    du.Place(new_, 8, 140, 50, 14);
    edit_ = new QPushButton(QStringLiteral("&Edit"), this);
    du.Place(edit_, 64, 140, 50, 14);
    delete_ = new QPushButton(QStringLiteral("&Delete"), this);
    du.Place(delete_, 120, 140, 50, 14);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    du.Place(ok_, 268, 140, 50, 14);
    // No button is the default: Enter in the list must not delete or close by surprise.
    for (QPushButton* b : {new_, edit_, delete_, ok_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // One width serves all four columns: a sample label wider than usual plus 20 pixels of room.
    const int width = list_->TextWidth(QStringLiteral("10000 across")) + 20;
    list_->setHeaderLabels({QStringLiteral("Number"), QStringLiteral("Column"), QStringLiteral("Row"),
                            QStringLiteral("Length")});
    for (int c = 0; c < 4; ++c)
        list_->setColumnWidth(c, width);

    connect(new_, &QPushButton::clicked, this, &CLayoutDlg::OnNew);
    connect(edit_, &QPushButton::clicked, this, &CLayoutDlg::OnEdit);
    connect(delete_, &QPushButton::clicked, this, &CLayoutDlg::OnDelete);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda drops the signal's item and column; OnEdit works from the selection.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });

    Fill();
    list_->setFocus();
}

void CLayoutDlg::Fill() {
    list_->clear();
    for (int i = 0; i < grid_.NoClues; ++i) {
        const ClueItem& item = grid_.Items[i];
        const QString label = item.Number < 0 ? QStringLiteral("Unknown") : grid_.ItemLabel(i);
        // The item index i travels with the row, since sorting breaks the link between row and
        // index.
        list_->AddRow({label, QString::number(item.XPos + 1), QString::number(item.YPos + 1),
                       QString::number(item.Length)},
                      i);
    }
    list_->SortRows();
    list_->clearSelection();
}

void CLayoutDlg::SelectRow(int position) {
    list_->SelectPosition(position);
}

void CLayoutDlg::OnNew() {
    const int index = CLayoutClueDlg::NewItem(grid_, this);
    if (index < 0)
        return;
    Fill();
    // The new item is the last one, so its index is also the last row position in the refilled
    // list.
    SelectRow(index);
}

void CLayoutDlg::OnEdit() {
    const int position = list_->SelectedPosition();
    if (position < 0)
        return;
    // The result is ignored: after Cancel the refill shows the same values again, and the
    // selection returns either way.
    CLayoutClueDlg::LayoutEdit(grid_, list_->SelectedItemIndex(), this);
    Fill();
    SelectRow(position);
}

void CLayoutDlg::OnDelete() {
    const int position = list_->SelectedPosition();
    if (position < 0)
        return;
    // Deleting moves later items down by one, so the indexes in the remaining rows are wrong until
    // Fill runs.
    grid_.DeleteItem(list_->SelectedItemIndex());
    Fill();
}
