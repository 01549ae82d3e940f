#pragma once
// The description box of Word Descriptions: several lines of free text that go into the data
// file. What comes in, typed, pasted, dropped or from an input method, has its typographic
// characters in their plain forms; the characters the file cannot hold are left out and named
// (StoredText has the table).
#include "ui/StoredTextValidator.h"

#include <QPlainTextEdit>

class DescriptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DescriptionBox(StoredTextValidator::Refusal refuse, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text as it may be stored; tells the refusal what was left out.
    QString Clean(const QString& text) const;

    StoredTextValidator::Refusal refuse_;
};
