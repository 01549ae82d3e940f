#pragma once
// The entry points of the print windows for the main window's commands: the print options, the
// preview options (which open the preview) and the settings window, each one at a time. Install
// hooks them into the main window and sends printed pages to the system's printer.
#include "print/FontWindowAccess.h"

#include <QObject>
#include <QPointer>

class Form3;
class GeneratorState;
class PreviewOptionsWindow;
class PreviewWindow;
class PrintOptionsWindow;
class QWidget;
class SettingsWindow;

class PrintWindows : public QObject {
    Q_OBJECT
public:
    // parent: the main window, over which the windows open (and with which they go).
    PrintWindows(GeneratorState& state, QWidget* parent, FontWindowAccess fonts = {});

    // Print command: the print options window, opened afresh.
    PrintOptionsWindow* OpenPrintOptions();
    // Preview command: the preview options window, opened afresh.
    PreviewOptionsWindow* OpenPreviewOptions();
    // The preview itself (from the preview options' Done): a fresh preview of the current puzzle.
    PreviewWindow* OpenPreview();
    // Settings command.
    SettingsWindow* OpenSettings();

    PrintOptionsWindow* PrintOptions() const { return printOptions_; }
    PreviewOptionsWindow* PreviewOptions() const { return previewOptions_; }
    PreviewWindow* Preview() const { return preview_; }
    SettingsWindow* Settings() const { return settings_; }

    // Wires the Print, Preview and Settings commands of the main window to these windows, reaches
    // the clue font through the main window's font window, and installs the system's printer as
    // the print control's output. The returned object belongs to the window.
    static PrintWindows* Install(Form3& window);

private:
    GeneratorState& state_;
    QWidget* parent_;
    FontWindowAccess fonts_;
    QPointer<PrintOptionsWindow> printOptions_;
    QPointer<PreviewOptionsWindow> previewOptions_;
    QPointer<PreviewWindow> preview_;
    QPointer<SettingsWindow> settings_;
};
