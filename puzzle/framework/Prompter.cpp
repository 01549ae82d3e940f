#include "framework/Prompter.h"

Prompter::~Prompter() = default;

namespace {
class SilentPrompter final : public Prompter {
public:
    MsgResult Message(const QString&, MsgButtons buttons, MsgIcon, const QString&) override {
        switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::OkCancel:
            return MsgResult::Cancel;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
        }
        return MsgResult::Ok;
    }
    int Choose(const QString&, const QString&, const QStringList&) override { return -1; }
    QString OpenFileName(const FileRequest&) override { return {}; }
    QString SaveFileName(const FileRequest&) override { return {}; }
    bool ChooseFont(QFont&, const QString&) override { return false; }
    bool ChooseColour(QColor&) override { return false; }
};

SilentPrompter silent;
Prompter* current = &silent;
} // namespace

Prompter& prompter() { return *current; }

Prompter* SetPrompter(Prompter* p) {
    Prompter* old = current == &silent ? nullptr : current;
    current = p ? p : &silent;
    return old;
}
