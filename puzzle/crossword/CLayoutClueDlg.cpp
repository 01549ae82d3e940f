/*
 * Lets the user type the position, length and direction of one grid item, for an existing item or
 * a new one. Checking happens in two stages: accept() refuses text that is not an integer while
 * the dialog is still open, then LayoutEdit tests the numbers against the grid and runs the same
 * dialog again if they do not fit. Values count columns and rows from 1 and the grid's items from
 * 0; LayoutEdit converts on the way in and out. NewItem prepares the slot after the last item and
 * counts it once LayoutEdit has succeeded.
 */
#include "crossword/CLayoutClueDlg.h"

#include "crossword/CXWordGrid.h"
#include "crossword/DialogUnits.h"
#include "framework/DialogRunner.h"
#include "framework/Prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QLineEdit* NumberField(QWidget* parent, const DialogUnits& du, const QString& label, const char* id, int y) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(id));
    du.Place(edit, 36, y, 24, 12);
    auto* text = new QLabel(label, parent);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy makes the label's mnemonic move the focus to the edit, so Alt+C reaches the
    // column.
    text->setBuddy(edit);
    // The labels keep their right edge but may grow to the left, so no font clips them.
    du.Place(text, 2, y + 2, 30, 8);
    return edit;
}

// The integer exchange: optional blanks and sign around decimal digits.
bool ReadInteger(QLineEdit* edit, int& value) {
    bool ok = false;
    // " 7 " gives 7; an empty text, "7.5" and 3000000000, which overflows an int, all fail and
    // leave value as it was.
    const int v = edit->text().trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}
} // namespace

CLayoutClueDlg::CLayoutClueDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Layout Clue"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const DialogUnits du(DialogUnits::DialogFont());
    du.SetupDialog(this, 146, 82);

    column_ = NumberField(this, du, QStringLiteral("&Column:"), "1036", 4);
    row_ = NumberField(this, du, QStringLiteral("&Row:"), "1037", 24);
    length_ = NumberField(this, du, QStringLiteral("&Length:"), "1031", 44);

    auto* group = new QGroupBox(QStringLiteral("D&irection"), this);
    du.Place(group, 80, 4, 56, 52);
    down_ = new QRadioButton(QStringLiteral("&Down"), group);
    down_->setObjectName(QStringLiteral("1030"));
    du.Place(down_, 88, 20, 36, 8, 80, 4);
    across_ = new QRadioButton(QStringLiteral("&Across"), group);
    across_->setObjectName(QStringLiteral("1029"));
    du.Place(across_, 88, 36, 40, 8, 80, 4);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    du.Place(ok_, 8, 64, 50, 14);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    du.Place(cancel_, 76, 64, 50, 14);
    connect(ok_, &QPushButton::clicked, this, &CLayoutClueDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(column_, row_);
    setTabOrder(row_, length_);
    setTabOrder(length_, down_);
    setTabOrder(down_, across_);
    setTabOrder(across_, ok_);
    setTabOrder(ok_, cancel_);
    // Shows the defaults (1, 1, 5, Down). This must follow the creation of every field and radio
    // button, since SetValues writes to them.
    SetValues(values_);
}

void CLayoutClueDlg::SetValues(const Values& values) {
    values_ = values;
    column_->setText(QString::number(values.column));
    row_->setText(QString::number(values.row));
    length_->setText(QString::number(values.length));
    (values.direction != 0 ? across_ : down_)->setChecked(true);
    column_->setFocus();
    column_->selectAll();
}

void CLayoutClueDlg::accept() {
    // Works on a copy, so a bad row after a good column leaves values_ untouched.
    Values v = values_;
    for (auto [edit, field] :
         {std::pair{column_, &v.column}, std::pair{row_, &v.row}, std::pair{length_, &v.length}}) {
        if (!ReadInteger(edit, *field)) {
            prompter().Message(QStringLiteral("Please enter an integer."), MsgButtons::Ok,
                               MsgIcon::Exclamation);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    v.direction = across_->isChecked() ? 1 : 0;
    values_ = v;
    QDialog::accept();
}

bool CLayoutClueDlg::LayoutEdit(CXWordGrid& grid, int index, QWidget* parent) {
    // The bound is the array's capacity, not NoClues, because NewItem passes the slot just past
    // the last counted item.
    if (index < 0 || index >= CXWordGrid::kMaxClues)
        return false;
    ClueItem& item = grid.Items[index];
    CLayoutClueDlg dlg(parent);
    // An item at XPos 0, YPos 3 is shown as column 1, row 4.
    dlg.SetValues(Values{item.XPos + 1, item.YPos + 1, item.Length, item.Across != 0 ? 1 : 0});
    for (;;) {
        if (ExecDialog(dlg) != QDialog::Accepted)
            return false;
        const Values v = dlg.GetValues();
        // LayoutProblem takes positions from 1, so the check must come before the subtraction
        // below.
        const QString problem = grid.LayoutProblem(v.column, v.row, v.length, v.direction != 0);
        if (!problem.isEmpty()) {
            prompter().Message(problem, MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
        item.XPos = v.column - 1;
        item.YPos = v.row - 1;
        item.Length = v.length;
        item.Across = v.direction;
        return true;
    }
}

int CLayoutClueDlg::NewItem(CXWordGrid& grid, QWidget* parent) {
    if (grid.NoClues >= CXWordGrid::kMaxClues) {
        prompter().Message(QStringLiteral("The crossword is full, you cannot add more clues"), MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return -1;
    }
    const int index = grid.NoClues;
    ClueItem& item = grid.Items[index];
    // The number -1 marks the box as not yet numbered; the Layout list shows such a box as
    // "Unknown".
    item = ClueItem{0, 0, 5, 0, -1, QByteArray(), QByteArray()};
    if (!LayoutEdit(grid, index, parent))
        return -1;
    // Counting last means a cancelled dialog leaves the filled slot outside the grid, where the
    // next new item overwrites it.
    ++grid.NoClues;
    return index;
}
