#include "ui/StatusWindow.h"

#include "ui/Twips.h"

#include <QLabel>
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
    task_->setTextFormat(Qt::PlainText);
    task_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    task_->setMargin(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::ToPixels(180), Twips::ToPixels(180), Twips::ToPixels(180),
                               Twips::ToPixels(180));
    layout->setSpacing(Twips::ToPixels(180));
    layout->addWidget(text);
    layout->addWidget(task_);
    layout->addStretch();
    setFixedSize(Twips::Size(4800, 1800));
}

void StatusWindow::SetTask(const QString& task) {
    task_->setText(task);
}

QString StatusWindow::Task() const {
    return task_->text();
}
