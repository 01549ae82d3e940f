#pragma once
// The host used until the windows install theirs: headless code never blocks or shows anything.
#include "core/GeneratorHost.h"

// Answers every request with its quiet default: no window, no sound, cancel for files. A host that
// must notice a request or two (the fuzz targets' host notes Word Changes) overrides only those.
class SilentHost : public GeneratorHost {
public:
    void SetActionLabel(const QString&) override {}
    void SetEventLabel(const QString&) override {}
    void SetPointer(HostPointer) override {}
    void ProcessEvents(int) override {}
    void ShowStatusWindow(const QString&) override {}
    void CloseStatusWindow() override {}
    void OpenWordChanges() override {}
    void DrawPuzzle() override {}
    void ClearPicture() override {}
    void Beep() override {}
    void MessageBox(const QString&, const QString&, HostIcon) override {}
    void ShowMessageForm(MessageForm) override {}
    QString ChooseFile(const HostFileRequest&) override { return {}; }
    void PlaySound(const QString&, bool) override {}
    std::optional<HostWindowTwips> MainWindowTwips() override { return std::nullopt; }
    void EndProgram() override {}
};
