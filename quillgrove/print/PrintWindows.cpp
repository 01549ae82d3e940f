/*
 * Opens the print options, preview options and preview windows, at most one of each being
 * remembered. Each opening retires the earlier window through Replace, builds a new one on the
 * shared state and keeps it in a QPointer, which turns null once the window is destroyed. Install
 * connects the openings to the main window's commands and puts the Qt printer in place.
 */
#include "print/PrintWindows.h"

#include "print/PreviewOptionsWindow.h"
#include "print/PreviewWindow.h"
#include "print/PrintOptionsWindow.h"
#include "print/QtPrinterOutput.h"
#include "ui/MainWindow.h"

namespace {
// Closes a window left from an earlier opening so that the new one starts from the current state.
template <typename W> void Replace(QPointer<W>& slot) {
    if (slot != nullptr) {
        W* old = slot;
        slot = nullptr;
        old->hide();
        // Deletion waits for the event loop, so a window replaced from within one of its own
        // handlers is not destroyed while that handler runs.
        old->deleteLater();
    }
}
} // namespace

PrintWindows::PrintWindows(GeneratorState& state, QWidget* parent)
    : QObject(parent), state_(state), parent_(parent) {}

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

PrintOptionsWindow* PrintWindows::PrintOptions() const {
    return printOptions_;
}

PreviewOptionsWindow* PrintWindows::PreviewOptions() const {
    return previewOptions_;
}

PreviewWindow* PrintWindows::Preview() const {
    return preview_;
}

PrintWindows* PrintWindows::Install(MainWindow& window) {
    // Static because PrinterOutput keeps a bare pointer to it, which must stay valid after this
    // function returns.
    static QtPrinterOutput printer;
    PrinterOutput::Install(&printer);
    auto* windows = new PrintWindows(window.State(), &window);
    window.SetPrintWindowOpener([windows] { windows->OpenPrintOptions(); });
    window.SetPreviewWindowOpener([windows] { windows->OpenPreviewOptions(); });
    return windows;
}
