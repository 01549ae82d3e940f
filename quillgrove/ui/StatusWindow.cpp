/*
 * Lays out a waiting dialog that has two fixed heights, a short one with the task line and a
 * taller one with progress and Cancel. ShowProgress() switches between them; the other methods
 * only write or read the label texts.
 */
#include "ui/StatusWindow.h"

#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StatusWindow::StatusWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("One Moment Please..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setFont(Twips::FormFont());
    auto* text =
        new QLabel(QStringLiteral("Please wait while Quillgrove is working on the task.  This may take a "
                                  "minute or so (depending on the speed of your computer)."),
                   this);
    text->setWordWrap(true);
    task_ = new QLabel(QStringLiteral("Task:  "), this);
    // Shows a task text literally, even if it contains something that looks like HTML.
    task_->setTextFormat(Qt::PlainText);
    task_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    task_->setMargin(2);
    progress_ = new QLabel(this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press Cancel. Its click
    // is not handled here: whoever needs it connects through CancelButton().
    cancel_->setAutoDefault(false);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelRow->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::ToPixels(180), Twips::ToPixels(180), Twips::ToPixels(180),
                               Twips::ToPixels(180));
    layout->setSpacing(Twips::ToPixels(180));
    layout->addWidget(text);
    layout->addWidget(task_);
    layout->addWidget(progress_);
    layout->addLayout(cancelRow);
    layout->addStretch();
    // Comes last because it uses both progress widgets and sets the starting size.
    ShowProgress(false);
}

// Hidden widgets take no room in the layout, so the height changes along with them. Hiding also
// clears the text, so the next search does not open with an old message.
void StatusWindow::ShowProgress(bool shown) {
    progress_->setVisible(shown);
    cancel_->setVisible(shown);
    if (!shown)
        progress_->clear();
    setFixedSize(Twips::Size(4800, shown ? 2760 : 1800));
}

void StatusWindow::SetProgress(const QString& text) {
    progress_->setText(text);
}

QString StatusWindow::Progress() const {
    return progress_->text();
}

void StatusWindow::SetTask(const QString& task) {
    task_->setText(task);
}

QString StatusWindow::Task() const {
    return task_->text();
}
