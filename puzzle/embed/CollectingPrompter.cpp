/*
 * Installs itself on construction and restores the earlier prompter on destruction, so nested
 * instances must end in reverse order. Requests for a choice, file, font or colour are declined at
 * once and leave no message.
 */
#include "embed/CollectingPrompter.h"

CollectingPrompter::CollectingPrompter() : previous_(SetPrompter(this)) {}

CollectingPrompter::~CollectingPrompter() {
    SetPrompter(previous_);
}

MsgResult CollectingPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon, const QString&) {
    messages_ << text;
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::No;
    // Both sets have a Cancel button, so they share the return below.
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgResult::Cancel;
}

// No list has this index, so nothing is picked.
int CollectingPrompter::Choose(const QString&, const QString&, const QStringList&) {
    return -1;
}

QString CollectingPrompter::OpenFileName(const FileRequest&) {
    return {};
}

QString CollectingPrompter::SaveFileName(const FileRequest&) {
    return {};
}

bool CollectingPrompter::ChooseFont(QFont&, const QString&) {
    return false;
}

bool CollectingPrompter::ChooseColour(QColor&) {
    return false;
}
