#pragma once
// The window version of the host's dialogs: the system beep, wave files, Qt message boxes, the
// message forms and file dialogs, and the end of the event loop.
#include "ui/HostDialogs.h"

class SoundPlayer;

class QtHostDialogs final : public HostDialogs {
public:
    QtHostDialogs();
    ~QtHostDialogs() override;

    void Beep() override;
    void PlaySound(const QString& fileName, bool wait) override;
    void MessageBox(QWidget* parent, const QString& text, const QString& title, HostIcon icon) override;
    int RunMessageForm(QWidget* parent, const MessageFormContent& content) override;
    QString ChooseFile(QWidget* parent, const HostFileRequest& request) override;
    bool ChoosePrinter(QWidget* parent, PrinterChoice& choice) override;
    void EndProgram() override;

private:
    SoundPlayer* sounds_;
};
