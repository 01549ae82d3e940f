#pragma once
// The report-view list both crossword list dialogs use: single selection, rows sorted by the text of
// the first column (so "10 across" comes before "2 across"), fixed column headers, and each row
// carrying the item index of its box.
#include <QTreeWidget>

class ClueListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ClueListView(QWidget* parent = nullptr);

    // Width of text in the list's font.
    int TextWidth(const QString& text) const;
    // Appends a row with its texts and item index; SortRows puts them in order.
    void AddRow(const QStringList& texts, int itemIndex);
    void SortRows();
    // The item index of the first selected row, or -1.
    int SelectedItemIndex() const;
    // The position of the first selected row, or -1.
    int SelectedPosition() const;
    void SelectPosition(int position);

    static int ItemIndexOf(const QTreeWidgetItem* row);
    // Texts longer than the list shows are cut.
    static constexpr int kMaxShown = 2047;
};
