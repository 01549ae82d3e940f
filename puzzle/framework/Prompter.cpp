/*
 * Answers questions without a person and holds the one pointer through which the program reaches
 * its prompter. SilentPrompter gives fixed answers; CollectingPrompter builds on it, records each
 * message text and puts itself in that pointer while it lives. SetPrompter swaps the pointer and
 * hands back the old one, which the collector's destructor installs again.
 */
#include "framework/Prompter.h"

Prompter::~Prompter() = default;

MsgResult SilentPrompter::Message(const QString&, MsgButtons buttons, MsgIcon, const QString&) {
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgResult::Cancel;
}

int SilentPrompter::Choose(const QString&, const QString&, const QStringList&) {
    return -1;
}

QString SilentPrompter::OpenFileName(const FileRequest&) {
    return {};
}

QString SilentPrompter::SaveFileName(const FileRequest&) {
    return {};
}

bool SilentPrompter::ChooseFont(QFont&, const QString&) {
    return false;
}

bool SilentPrompter::ChooseColour(QColor&) {
    return false;
}

// Collectors nest: they have to be destroyed in reverse order of creation, or a pointer to a dead
// one is installed again.
CollectingPrompter::CollectingPrompter(Answers answers) : answers_(answers), previous_(SetPrompter(this)) {}

CollectingPrompter::~CollectingPrompter() {
    SetPrompter(previous_);
}

QStringList CollectingPrompter::Take() {
    QStringList out;
    out.swap(messages_);
    return out;
}

MsgResult CollectingPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon icon,
                                      const QString& caption) {
    messages_ << text;
    if (answers_ == Answers::Cautious)
        return SilentPrompter::Message(text, buttons, icon, caption);
    // OkCancel gets Ok here, where the cautious answer is Cancel.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                              : MsgResult::Ok;
}

namespace {
SilentPrompter silent;
Prompter* current = &silent;
} // namespace

Prompter& prompter() {
    return *current;
}

Prompter* SetPrompter(Prompter* p) {
    // The silent default is reported as nullptr, so handing the result back to SetPrompter
    // restores it.
    Prompter* old = current == &silent ? nullptr : current;
    current = p ? p : &silent;
    return old;
}
