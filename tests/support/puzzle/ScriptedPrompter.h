#pragma once
// A prompter for tests: answers come from a script in order, every question is recorded with its
// text, buttons and icon. A question with no scripted answer left gets the silent default (Ok,
// No, Cancel, -1, empty name) and is still recorded, so no test ever blocks on a window.
#include "framework/Prompter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <variant>

class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        enum class Kind { Message, Choose, OpenFile, SaveFile, Font, Colour } kind;
        QString text; // message text, choice caption or file dialog title
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        QStringList items; // choices or file filters
        FileRequest request;
    };

    // Installs itself as the program's prompter for its lifetime.
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    ScriptedPrompter& Answer(MsgResult r);
    ScriptedPrompter& AnswerChoice(int index);
    ScriptedPrompter& AnswerFile(const QString& path);
    ScriptedPrompter& AnswerFont(const QFont& font);     // the chooser confirms this font
    ScriptedPrompter& AnswerColour(const QColor& colour); // the chooser confirms this colour
    ScriptedPrompter& CancelChooser();                    // the next font or colour chooser is cancelled

    const QList<Asked>& AskedList() const { return asked_; }
    // The message texts in the order they were shown.
    QStringList Messages() const;
    void Clear() { asked_.clear(); }

    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;
    int Choose(const QString& caption, const QString& label, const QStringList& items) override;
    QString OpenFileName(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    bool ChooseFont(QFont& font, const QString& title) override;
    bool ChooseColour(QColor& colour) override;

    QFont lastFontOffered;     // what the last font chooser started from
    QColor lastColourOffered;  // what the last colour chooser started from

private:
    struct CancelTag {};
    using Scripted = std::variant<MsgResult, int, QString, QFont, QColor, CancelTag>;
    template <class T> bool Next(T& out);

    std::deque<Scripted> script_;
    QList<Asked> asked_;
    Prompter* previous_;
};
