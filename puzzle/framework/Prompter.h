#pragma once
// Everything the editor asks of a person goes through one Prompter: message boxes, questions,
// choices and file names. The windows install a Qt implementation; tests install a scripted one
// that answers from a list and records every text it was shown.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

enum class MsgIcon { None, Stop, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileRequest {
    QString title;         // empty: the dialog's own default title
    QStringList filters;   // "Word Search Puzzles (*.pzl)", "All Files (*.*)"
    QString defaultSuffix; // without the dot: "pzl"
    QString initialPath;   // folder or file name offered first
    int initialFilter = 0; // index into filters
};

class Prompter {
public:
    virtual ~Prompter();

    // A message box. The caption is the program's title unless one is given.
    virtual MsgResult Message(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::None, const QString& caption = QString()) = 0;
    // A list of choices (such as the document types of File New): the chosen index, or -1.
    virtual int Choose(const QString& caption, const QString& label, const QStringList& items) = 0;
    // File names: empty when the person cancels.
    virtual QString OpenFileName(const FileRequest& request) = 0;
    virtual QString SaveFileName(const FileRequest& request) = 0;
    // The font chooser over screen and printer fonts, started from font (pixel size in screen
    // dots); false when cancelled, font unchanged.
    virtual bool ChooseFont(QFont& font, const QString& title = QString()) = 0;
    // The colour chooser started from colour; false when cancelled, colour unchanged.
    virtual bool ChooseColour(QColor& colour) = 0;
};

// For code that runs with nobody in front of it: no window ever opens, every question gets its
// cautious answer (Ok, No, Cancel) and every chooser is cancelled.
class SilentPrompter : public Prompter {
public:
    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;
    int Choose(const QString& caption, const QString& label, const QStringList& items) override;
    QString OpenFileName(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    bool ChooseFont(QFont& font, const QString& title) override;
    bool ChooseColour(QColor& colour) override;
};

// A silent prompter that is the program's prompter for its lifetime (the previous one comes back
// when it goes) and keeps the text of every message it was shown, for its owner to report.
class CollectingPrompter : public SilentPrompter {
public:
    // Cautious: Ok, No, Cancel. FirstButton: Ok, Yes (a command that was asked to do something).
    enum class Answers { Cautious, FirstButton };

    explicit CollectingPrompter(Answers answers = Answers::Cautious);
    ~CollectingPrompter() override;
    CollectingPrompter(const CollectingPrompter&) = delete;
    CollectingPrompter& operator=(const CollectingPrompter&) = delete;

    const QStringList& Messages() const { return messages_; }
    // The messages shown since the last Take, in order.
    QStringList Take();

    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;

private:
    Answers answers_;
    Prompter* previous_;
    QStringList messages_;
};

// The program-wide prompter. Until one is installed, a silent one answers every question with its
// default (Ok, Cancel for a choice or file name), so headless code never blocks.
Prompter& prompter();
// Installs p (not owned) and returns the previous one; nullptr restores the silent default.
Prompter* SetPrompter(Prompter* p);
