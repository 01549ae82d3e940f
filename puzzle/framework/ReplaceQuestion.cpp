/*
 * Settles while being constructed whether a file may be replaced, asking only when needed.
 */
#include "framework/ReplaceQuestion.h"

#include "framework/Prompter.h"

#include <QDir>

ReplaceQuestion::ReplaceQuestion(const QString& path) {
    // A missing or writable file leaves agreed_ true, with no consent.
    if (!SaveFile::IsReadOnly(path))
        return;
    agreed_ = prompter().Message(QStringLiteral("%1 is read-only.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path)),
                                 MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes;
    if (agreed_)
        consent_.emplace(path);
}
