/*
 * A read-only, single-selection list whose rows remember which grid item they stand for. AddRow
 * stores the item index with the row, so it stays correct after SortRows, and the selection
 * methods translate between row positions and those indices.
 */
#include "crossword/ClueListView.h"

#include <QFontMetrics>
#include <QHeaderView>

ClueListView::ClueListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::StyledPanel);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int ClueListView::TextWidth(const QString& text) const {
    return QFontMetrics(font()).horizontalAdvance(text);
}

// Constructing the row with this as parent appends it and gives the list ownership. The index sits
// in the user data of column 0, apart from the text, so sorting carries it along.
void ClueListView::AddRow(const QStringList& texts, int itemIndex) {
    auto* row = new QTreeWidgetItem(this);
    for (int i = 0; i < texts.size(); ++i)
        row->setText(i, texts[i].left(kMaxShown));
    row->setData(0, Qt::UserRole, itemIndex);
}

void ClueListView::SortRows() {
    // Plain text order, as the list shows them: not numeric.
    sortItems(0, Qt::AscendingOrder);
}

int ClueListView::ItemIndexOf(const QTreeWidgetItem* row) {
    return row ? row->data(0, Qt::UserRole).toInt() : -1;
}

int ClueListView::SelectedPosition() const {
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            return i;
    return -1;
}

int ClueListView::SelectedItemIndex() const {
    const int position = SelectedPosition();
    return position < 0 ? -1 : ItemIndexOf(topLevelItem(position));
}

// The old selection is cleared before the range check, so -1 or a position past the end leaves no
// row selected.
void ClueListView::SelectPosition(int position) {
    clearSelection();
    if (position < 0 || position >= topLevelItemCount())
        return;
    QTreeWidgetItem* row = topLevelItem(position);
    setCurrentItem(row);
    row->setSelected(true);
    scrollToItem(row);
}
