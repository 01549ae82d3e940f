/*
 * Lays out a heading and one bulleted row for each line, in the order given. It edits nothing, so
 * it takes no sheet values.
 */
#include "page/CNextPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CNextPage::CNextPage(int dialogId, const QStringList& lines, QWidget* parent)
    : CPropertyPage(dialogId, tr("Next"), parent) {
    auto* heading = new QLabel(tr("To Do..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    // Scaled from the label's own font: 10 points become 12.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);

    // Bullets have a column of their own, so the wrapped lines of a step stay clear of them.
    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(8);
    for (int i = 0; i < lines.size(); ++i) {
        auto* bullet = new QLabel(QStringLiteral("\u2022"), this);
        bullet->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* line = new QLabel(lines[i], this);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        steps->addWidget(bullet, i, 0);
        steps->addWidget(line, i, 1);
    }
    steps->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(4);
    layout->addLayout(steps);
    layout->addStretch(1);
}
