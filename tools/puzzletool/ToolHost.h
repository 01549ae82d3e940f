#pragma once
// The tool's stand-in for the generator's windows: nothing is shown or played. Message boxes are
// kept for the command to report on standard error, file dialogs answer with the path the command
// chose, and the Word Changes window is only noted (the command decides what to do with the words
// that did not fit).
#include "core/GeneratorHost.h"

#include <QStringList>

class ToolHost final : public GeneratorHost {
public:
    // The answer of the next file dialog; empty: cancelled.
    void SetFileAnswer(const QString& path) { fileAnswer_ = path; }

    // The message boxes shown since the last Take, one line each.
    QStringList TakeMessages();
    bool WordChangesOpened() const { return wordChangesOpened_; }

    void SetActionLabel(const QString&) override {}
    void SetEventLabel(const QString&) override {}
    void SetPointer(HostPointer) override {}
    void ProcessEvents(int) override {}
    void ShowStatusWindow(const QString&) override {}
    void CloseStatusWindow() override {}
    void OpenWordChanges() override { wordChangesOpened_ = true; }
    void DrawPuzzle() override {}
    void ClearPicture() override {}
    void Beep() override {}
    void MessageBox(const QString& text, const QString& title, HostIcon icon) override;
    void ShowMessageForm(MessageForm form) override;
    QString ChooseFile(const HostFileRequest& request) override;
    void PlaySound(const QString&, bool) override {}
    std::optional<HostWindowTwips> MainWindowTwips() override { return std::nullopt; }
    void EndProgram() override {}

private:
    QString fileAnswer_;
    QStringList messages_;
    bool wordChangesOpened_ = false;
};
