#pragma once
// The prompter of the running program: Qt message boxes, a list chooser, file, font and colour
// dialogs, owned by the active window (never by one that goes away by itself, such as the
// splash), and safe even when their owner goes while they are open.
#include "framework/Prompter.h"

class QWidget;

class QtPrompter : public Prompter {
public:
    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;
    int Choose(const QString& caption, const QString& label, const QStringList& items) override;
    QString OpenFileName(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    bool ChooseFont(QFont& font, const QString& title) override;
    bool ChooseColour(QColor& colour) override;

    // "All Files (*.*)" means every file, also one without a dot, as it does on the desktop the
    // file types come from; Qt takes "*.*" literally, so the patterns are widened for the dialog.
    static QStringList DialogFilters(const QStringList& filters);

private:
    static QWidget* Owner();
    QString RunFileDialog(const FileRequest& request, bool save);
};
