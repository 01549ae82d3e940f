#include "ui/LetterFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

LetterFilter::LetterFilter(std::function<void()> beep, QObject* parent)
    : QObject(parent), beep_(std::move(beep)) {}

int LetterFilter::Apply(int code) {
    if (code >= 'A' && code <= 'Z')
        return code;
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if (code == 8)
        return code;
    return 0;
}

bool LetterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false; // a key that types nothing
    const int code = text.isEmpty() ? 13 : text.at(0).unicode();
    const int result = text.size() == 1 ? Apply(code) : 0;
    if (result == 0) {
        if (beep_)
            beep_();
        return true;
    }
    if (result != code) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            edit->insert(QString(QChar(result)));
            return true;
        }
    }
    return false;
}
