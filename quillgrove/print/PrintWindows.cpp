#include "print/PrintWindows.h"

#include "print/PreviewOptionsWindow.h"
#include "print/PreviewWindow.h"
#include "print/PrintOptionsWindow.h"
#include "print/QtPrinterOutput.h"
#include "print/SettingsWindow.h"
#include "ui/Form3.h"

namespace {
// Closes a window left from an earlier opening so that the new one starts from the current state.
template <typename W> void Replace(QPointer<W>& slot) {
    if (slot != nullptr) {
        W* old = slot;
        slot = nullptr;
        old->hide();
        old->deleteLater();
    }
}
} // namespace

PrintWindows::PrintWindows(GeneratorState& state, QWidget* parent, FontWindowAccess fonts)
    : QObject(parent), state_(state), parent_(parent), fonts_(std::move(fonts)) {}

PrintOptionsWindow* PrintWindows::OpenPrintOptions() {
    Replace(printOptions_);
    printOptions_ = new PrintOptionsWindow(state_, parent_);
    printOptions_->show();
    return printOptions_;
}

PreviewOptionsWindow* PrintWindows::OpenPreviewOptions() {
    Replace(previewOptions_);
    previewOptions_ = new PreviewOptionsWindow(
        state_, [this] { OpenPreview(); }, parent_);
    previewOptions_->show();
    return previewOptions_;
}

PreviewWindow* PrintWindows::OpenPreview() {
    Replace(preview_);
    preview_ = new PreviewWindow(state_, parent_);
    preview_->Open();
    return preview_;
}

SettingsWindow* PrintWindows::OpenSettings() {
    Replace(settings_);
    settings_ = new SettingsWindow(state_, fonts_, parent_);
    settings_->show();
    return settings_;
}

PrintWindows* PrintWindows::Install(Form3& window) {
    static QtPrinterOutput printer;
    PrinterOutput::Install(&printer);
    Form3* w = &window;
    FontWindowAccess fonts{[w] { return w->OpenFontWindow(); }, [w] { return w->FontWindow(); }};
    auto* windows = new PrintWindows(window.State(), &window, fonts);
    window.SetPrintWindowOpener([windows] { windows->OpenPrintOptions(); });
    window.SetPreviewWindowOpener([windows] { windows->OpenPreviewOptions(); });
    window.SetSettingsWindowOpener([windows] { windows->OpenSettings(); });
    return windows;
}
