/*
 * Builds the About box, all of it in the constructor: an icon on the left, the version text and a
 * short line beside it, and an OK button below that closes the dialog. A further label with the
 * suite's version appears only when the application version was set before the dialog is made.
 */
#include "app/AboutDialog.h"

#include "res/Pictures.h"
#include "res/ResourceIds.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Brambly Ravelwick"));
    auto* icon = new QLabel(this);
    icon->setPixmap(Pictures::Icon(Id(ResourceId::MainFrame)).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    version_ = new QLabel(QStringLiteral("Brambly Ravelwick V2.0"), this);
    version_->setObjectName(QStringLiteral("version"));
    version_->setAlignment(Qt::AlignCenter);
    QFont bold = version_->font();
    bold.setBold(true);
    version_->setFont(bold);
    auto* blurb = new QLabel(QStringLiteral("Word searches and crosswords for paper."), this);
    blurb->setAlignment(Qt::AlignCenter);

    auto* text = new QVBoxLayout;
    text->addWidget(version_);
    text->addWidget(blurb);
    // The suite's own version, beside the program's fixed version text, when the program set it.
    if (const QString suite = QCoreApplication::applicationVersion(); !suite.isEmpty()) {
        suite_ = new QLabel(QStringLiteral("Puzzle suite %1").arg(suite), this);
        suite_->setObjectName(QStringLiteral("suiteVersion"));
        suite_->setAlignment(Qt::AlignCenter);
        text->addWidget(suite_);
    }
    // Takes up the spare height, so the labels stay together at the top beside the icon.
    text->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Comes last, as the size hint must count every widget. The larger value wins in each
    // direction: a hint of 300 by 150 gives 340 by 150.
    setFixedSize(sizeHint().expandedTo(QSize(340, 130)));
}
