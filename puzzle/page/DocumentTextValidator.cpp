#include "page/DocumentTextValidator.h"

#include "framework/Prompter.h"
#include "page/DocumentText.h"

#include <QLineEdit>

DocumentTextValidator::DocumentTextValidator(QLineEdit* edit) : QValidator(edit) {
    edit->setValidator(this);
    connect(edit, &QLineEdit::inputRejected, this, &DocumentTextValidator::TellRefusal);
}

QValidator::State DocumentTextValidator::validate(QString& input, int& pos) const {
    QString plain;
    char32_t refused = 0;
    if (!DocumentText::Plain(input, plain, &refused)) {
        refused_ = refused;
        return Invalid;
    }
    if (plain != input) {
        // The cursor stays after the same characters, now in their plain forms.
        QString before;
        DocumentText::Plain(input.left(pos), before);
        pos = int(before.size());
        input = plain;
    }
    return Acceptable;
}

void DocumentTextValidator::TellRefusal() {
    if (refused_ == 0)
        return; // a refusal of the field's own, such as its length limit
    const char32_t refused = refused_;
    refused_ = 0;
    prompter().Message(DocumentText::Refusal(refused), MsgButtons::Ok, MsgIcon::Exclamation);
}
