/*
 * Lists the grid's clues in a sorted table and opens an editor for the selected one. Fill rebuilds
 * the rows from the grid, once at construction and again after an edit, so the rows are only
 * copies. Sorting can move a clue away from its place in grid_.Items, which is why its index goes
 * along with the row.
 */
#include "crossword/CCluesDlg.h"

#include "crossword/CEditClueDlg.h"
#include "crossword/CXWordGrid.h"
#include "crossword/ClueListView.h"
#include "crossword/DialogUnits.h"

#include <QPushButton>

CCluesDlg::CCluesDlg(CXWordGrid& grid, QWidget* parent) : QDialog(parent), grid_(grid) {
    setWindowTitle(QStringLiteral("Clues"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const DialogUnits du(DialogUnits::DialogFont());
    du.SetupDialog(this, 326, 158);

    list_ = new ClueListView(this);
    list_->setObjectName(QStringLiteral("1034"));
    du.Place(list_, 4, 4, 316, 132);
    edit_ = new QPushButton(QStringLiteral("&Edit"), this);
    du.Place(edit_, 204, 140, 50, 14);
    edit_->setDefault(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    du.Place(ok_, 268, 140, 50, 14);
    // Otherwise OK would become the default button on getting the focus, and Enter would no longer
    // mean Edit.
    ok_->setAutoDefault(false);

    const int numberWidth = list_->TextWidth(QStringLiteral("100 across")) + 10;
    const int answerWidth = 16 * list_->TextWidth(QStringLiteral("A"));
    const int windowWidth = list_->width() - 2 * list_->frameWidth();
    list_->setHeaderLabels({QStringLiteral("Number"), QStringLiteral("Answer"), QStringLiteral("Clue")});
    list_->setColumnWidth(0, numberWidth);
    list_->setColumnWidth(1, answerWidth);
    // The clue column gets what the other two leave inside the frame, and never a negative width.
    list_->setColumnWidth(2, std::max(0, windowWidth - numberWidth - answerWidth));

    connect(edit_, &QPushButton::clicked, this, &CCluesDlg::OnEdit);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });

    Fill();
    SelectRow(0);
    edit_->setEnabled(list_->topLevelItemCount() > 0);
    list_->setFocus();
}

void CCluesDlg::Fill() {
    list_->clear();
    for (int i = 0; i < grid_.NoClues; ++i) {
        const ClueItem& item = grid_.Items[i];
        list_->AddRow({grid_.ItemLabel(i), QString::fromLatin1(item.Answer), QString::fromLatin1(item.Clue)},
                      i);
    }
    list_->SortRows();
}

void CCluesDlg::SelectRow(int position) {
    list_->SelectPosition(position);
}

void CCluesDlg::OnEdit() {
    // Kept because Fill clears the list and the selection with it. The refill happens whatever the
    // outcome of the edit.
    const int position = list_->SelectedPosition();
    if (position < 0)
        return;
    CEditClueDlg::EditClue(grid_, list_->SelectedItemIndex(), this);
    Fill();
    SelectRow(position);
}
