#pragma once
// Keeps an edit field to the documents' characters (page/DocumentText) as the user types, pastes or
// drops text into it: the typographic forms become their plain forms at once, and an edit that
// brings any other character beyond Latin-1 is undone and refused with a message through the
// prompter that names the character. Whatever the field then holds is stored as it is shown.
#include <QValidator>

class QLineEdit;

class DocumentTextValidator : public QValidator {
    Q_OBJECT
public:
    // Becomes edit's validator (owned by edit) and tells the refusals of its edits. A field with
    // rules of its own derives from it and applies them to what this validate leaves.
    explicit DocumentTextValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    void TellRefusal();

    mutable char32_t refused_ = 0; // the character of the last refused edit, 0 when told
};
