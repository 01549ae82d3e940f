#pragma once
// While a container's request runs (loading native data, making a new object), nobody sits in front
// of the hidden server to answer a message box. This prompter takes the program's place for that
// time: it keeps every message text for the reply, answers each question with its cautious default
// (Ok, No, Cancel) and puts the previous prompter back when it goes.
#include "framework/Prompter.h"

class CollectingPrompter : public Prompter {
public:
    CollectingPrompter();
    ~CollectingPrompter() override;
    CollectingPrompter(const CollectingPrompter&) = delete;
    CollectingPrompter& operator=(const CollectingPrompter&) = delete;

    const QStringList& Messages() const { return messages_; }

    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;
    int Choose(const QString& caption, const QString& label, const QStringList& items) override;
    QString OpenFileName(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    bool ChooseFont(QFont& font, const QString& title) override;
    bool ChooseColour(QColor& colour) override;

private:
    Prompter* previous_;
    QStringList messages_;
};
