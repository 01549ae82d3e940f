/*
 * Stands in for the user: the Answer methods queue typed values in script_, and each question is
 * first noted in asked_ and then takes the front value through Next. Questions and answers share
 * one queue, so a test must script them in the order the program asks.
 */
#include "puzzle/ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter() : previous_(SetPrompter(this)) {}

// Puts back whoever was installed before, so nested prompters must go in the reverse order of
// their making.
ScriptedPrompter::~ScriptedPrompter() { SetPrompter(previous_); }

ScriptedPrompter& ScriptedPrompter::Answer(MsgResult r) {
    script_.emplace_back(r);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerChoice(int index) {
    script_.emplace_back(index);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerFile(const QString& path) {
    script_.emplace_back(path);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerFont(const QFont& font) {
    script_.emplace_back(font);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerColour(const QColor& colour) {
    script_.emplace_back(colour);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::CancelChooser() {
    script_.emplace_back(CancelTag{});
    return *this;
}

// Takes the front answer only when its type fits the question. An answer of another type stays in
// front and holds up those behind it, while the question falls back to its default and out is left
// alone.
template <class T> bool ScriptedPrompter::Next(T& out) {
    if (script_.empty() || !std::holds_alternative<T>(script_.front()))
        return false;
    out = std::get<T>(script_.front());
    script_.pop_front();
    return true;
}

QStringList ScriptedPrompter::Messages() const {
    QStringList out;
    for (const Asked& a : asked_)
        if (a.kind == Asked::Kind::Message)
            out << a.text;
    return out;
}

MsgResult ScriptedPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString&) {
    asked_.append(Asked{Asked::Kind::Message, text, buttons, icon, {}, {}});
    MsgResult r;
    if (Next(r))
        return r;
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::No;
    default:
        return MsgResult::Cancel;
    }
}

int ScriptedPrompter::Choose(const QString& caption, const QString&, const QStringList& items) {
    asked_.append(Asked{Asked::Kind::Choose, caption, MsgButtons::OkCancel, MsgIcon::None, items, {}});
    // A CancelTag is not taken here; script -1 to cancel a choice, or an empty path to cancel a
    // file dialog.
    int r = -1;
    Next(r);
    return r;
}

QString ScriptedPrompter::OpenFileName(const FileRequest& request) {
    asked_.append(Asked{Asked::Kind::OpenFile, request.title, MsgButtons::OkCancel, MsgIcon::None,
                        request.filters, request});
    QString r;
    Next(r);
    return r;
}

QString ScriptedPrompter::SaveFileName(const FileRequest& request) {
    asked_.append(Asked{Asked::Kind::SaveFile, request.title, MsgButtons::OkCancel, MsgIcon::None,
                        request.filters, request});
    QString r;
    Next(r);
    return r;
}

bool ScriptedPrompter::ChooseFont(QFont& font, const QString& title) {
    asked_.append(Asked{Asked::Kind::Font, title, MsgButtons::OkCancel, MsgIcon::None, {}, {}});
    // Kept before font is overwritten, so a test can see what the chooser started from.
    lastFontOffered = font;
    QFont chosen;
    if (!Next(chosen)) {
        CancelTag cancel;
        // Uses up a scripted cancel if that is what stands in front; either way font keeps its
        // value.
        Next(cancel);
        return false;
    }
    font = chosen;
    return true;
}

bool ScriptedPrompter::ChooseColour(QColor& colour) {
    asked_.append(Asked{Asked::Kind::Colour, QString(), MsgButtons::OkCancel, MsgIcon::None, {}, {}});
    lastColourOffered = colour;
    QColor chosen;
    if (!Next(chosen)) {
        CancelTag cancel;
        Next(cancel);
        return false;
    }
    colour = chosen;
    return true;
}
