#pragma once
// One of the main window's small message forms: a fixed window without a close box, a bold dark blue
// text and its buttons. Pressing a button closes the form; done() reports the button's index.
#include "ui/MessageFormContent.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class MessageFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageFormDialog(const MessageFormContent& content, QWidget* parent = nullptr);

    QLabel* TextLabel() const { return text_; }
    const QList<QPushButton*>& Buttons() const { return buttons_; }

protected:
    void reject() override; // Escape presses the last button (Cancel or Ok), never a silent close

private:
    QLabel* text_ = nullptr;
    QList<QPushButton*> buttons_;
};
