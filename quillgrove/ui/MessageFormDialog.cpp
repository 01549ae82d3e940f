/*
 * Builds a modal form from a MessageFormContent and ends it with the index of the chosen button as
 * the dialog's result. The buttons are kept in content order, and both the click handlers and
 * Escape rely on that order.
 */
#include "ui/MessageFormDialog.h"

#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageFormDialog::MessageFormDialog(const MessageFormContent& content, QWidget* parent) : QDialog(parent) {
    setWindowTitle(content.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(Twips::FormFont());

    text_ = new QLabel(content.text, this);
    // Plain text keeps the label from reading the message as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(Twips::FormFont(9.75, true));
    QPalette pal = text_->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    text_->setPalette(pal);
    text_->setMinimumWidth(Twips::ToPixels(5000));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int k = 0; k < content.buttons.size(); ++k) {
        auto* b = new QPushButton(content.buttons[k], this);
        b->setMinimumWidth(Twips::ToPixels(1215));
        // k is captured by value, so each button keeps its own index. The first gives 0, the same
        // number as QDialog::Rejected, so results must be compared as indexes.
        connect(b, &QPushButton::clicked, this, [this, k] { done(k); });
        buttons->addWidget(b);
        buttons_.append(b);
    }
    buttons->addStretch();
    if (!buttons_.isEmpty())
        buttons_.front()->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::ToPixels(240), Twips::ToPixels(240), Twips::ToPixels(240),
                               Twips::ToPixels(180));
    layout->setSpacing(Twips::ToPixels(240));
    layout->addWidget(text_);
    layout->addLayout(buttons);
    // The form takes its size from the layout and can't be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// With two buttons Escape gives 2 - 1 = 1. A form without buttons falls back to the normal
// rejection.
void MessageFormDialog::reject() {
    if (!buttons_.isEmpty())
        done(static_cast<int>(buttons_.size()) - 1);
    else
        QDialog::reject();
}
