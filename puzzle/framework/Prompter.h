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
    QString title;            // empty: the dialog's own default title
    QStringList filters;      // "Word Search Puzzles (*.pzl)", "All Files (*.*)"
    QString defaultSuffix;    // without the dot: "pzl"
    QString initialPath;      // folder or file name offered first
    int initialFilter = 0;    // index into filters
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

// The program-wide prompter. Until one is installed, a silent one answers every question with its
// default (Ok, Cancel for a choice or file name), so headless code never blocks.
Prompter& prompter();
// Installs p (not owned) and returns the previous one; nullptr restores the silent default.
Prompter* SetPrompter(Prompter* p);
