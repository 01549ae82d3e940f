/*
 * Filters text on its way into the box from keys, an input method, and paste or drop. Typed or
 * committed text that cleaning leaves unchanged goes to Qt's own handling; other text is cleaned
 * before it is inserted, and refuse_, when set, is told what was left out.
 */
#include "ui/DescriptionBox.h"

#include "core/StoredText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

DescriptionBox::DescriptionBox(StoredTextValidator::Refusal refuse, QWidget* parent)
    : QPlainTextEdit(parent), refuse_(std::move(refuse)) {}

QString DescriptionBox::Clean(const QString& text) const {
    QStringList refused;
    const QString cleaned = StoredText::Clean(text, &refused);
    if (!refused.isEmpty() && refuse_)
        refuse_(refused);
    return cleaned;
}

void DescriptionBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a test, made without a list of refusals; the report comes from the member Clean()
    // below, so a key is reported once.
    if (text.isEmpty() || StoredText::Clean(text) == text) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    insertPlainText(Clean(text));
    event->accept();
}

void DescriptionBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || StoredText::Clean(commit) == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The new event keeps the preedit text, the attributes and the replacement range, so that only
    // the commit string differs.
    QInputMethodEvent cleaned(event->preeditString(), event->attributes());
    cleaned.setCommitString(Clean(commit), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cleaned);
    event->accept();
}

void DescriptionBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(Clean(source->text()));
    ensureCursorVisible();
}
