/*
 * Lets the user enter the grid's width and height, for a word search or a crossword. The text in
 * the two edits is the only state: the arrow controls rewrite it, Validate checks it, and
 * StoreValues parses it afresh. StoreValues does not look at the range, so Validate has to succeed
 * first for the stored size to lie within the limits.
 */
#include "page/CSizePage.h"

#include "page/CUpDownControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QLineEdit* NumberEdit(int id, int value, QWidget* parent) {
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QString::number(id));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(CPropertyPage::DialogUnits(edit->font(), 30, 0).width());
    return edit;
}

// An integer written the way a person types one: optional spaces and sign, then decimal digits.
bool ParseInteger(const QString& text, int& value) {
    // Empty text, stray characters and numbers too large for an int all fail, and value is then
    // set to 0, so callers must look at the result first. " 12 " gives 12, "12a" fails.
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}
} // namespace

// The kind selects only the page number and the help text; the fields and their limits are the
// same for both puzzles.
CSizePage::CSizePage(CPageDocument::Kind kind, const CPageDocument::SheetValues& values, QWidget* parent)
    : CPropertyPage(kind == CPageDocument::Kind::WordSearch ? 130 : 151, tr("Size"), parent) {
    auto* group = new QGroupBox(tr("&Size in characters"), this);
    width_ = NumberEdit(1000, values.width, group);
    height_ = NumberEdit(1002, values.height, group);
    // Each arrow control works on the edit passed to it, so the edits have to exist first.
    widthSpin_ = new CUpDownControl(width_, kMinimum, kMaximum, group);
    heightSpin_ = new CUpDownControl(height_, kMinimum, kMaximum, group);
    widthSpin_->setObjectName(QStringLiteral("1001"));
    heightSpin_->setObjectName(QStringLiteral("1003"));

    auto* widthLabel = new QLabel(tr("&Width:"), group);
    auto* heightLabel = new QLabel(tr("&Height"), group);
    widthLabel->setBuddy(width_);
    heightLabel->setBuddy(height_);

    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    // No spacing sets the arrows right against their edit, and the stretch keeps both at the left
    // of the cell.
    auto pair = [](QLineEdit* edit, CUpDownControl* spin) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(edit);
        row->addWidget(spin);
        row->addStretch(1);
        return row;
    };
    grid->addWidget(widthLabel, 0, 0);
    grid->addLayout(pair(width_, widthSpin_), 0, 1);
    grid->addWidget(heightLabel, 1, 0);
    grid->addLayout(pair(height_, heightSpin_), 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    const QString help =
        kind == CPageDocument::Kind::WordSearch
            ? tr("Choose the width and height of the puzzle grid.\n\nThis determines how many "
                 "letters there will be in the puzzle grid.")
            : tr("Choose the width and height of the crossword.\n\nThis determines how many "
                 "letters there will be in the crossword grid.");
    auto* helpLabel = new QLabel(help, this);
    helpLabel->setWordWrap(true);
    helpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 2);
    layout->addSpacing(8);
    layout->addWidget(helpLabel, 3);
}

// Text that is no integer and an integer out of range get different messages: "abc" fails the
// first test, "0" and "31" the second. With tell off the answer is the same but nothing is
// reported.
bool CSizePage::Check(QLineEdit* edit, bool tell) {
    int value = 0;
    if (!ParseInteger(edit->text(), value)) {
        if (tell)
            ReportField(tr("Please enter an integer."), edit);
        return false;
    }
    if (value < kMinimum || value > kMaximum) {
        if (tell)
            ReportField(tr("Please enter an integer between %1 and %2.").arg(kMinimum).arg(kMaximum), edit);
        return false;
    }
    return true;
}

bool CSizePage::Validate(bool tell) {
    // The second check runs only when the first passes, so two bad fields bring up one message,
    // the height's.
    return Check(height_, tell) && Check(width_, tell);
}

// A field that does not parse leaves the caller's value as it was; hence the parse goes into a
// local first.
void CSizePage::StoreValues(CPageDocument::SheetValues& values) const {
    int value = 0;
    if (ParseInteger(width_->text(), value))
        values.width = value;
    if (ParseInteger(height_->text(), value))
        values.height = value;
}
