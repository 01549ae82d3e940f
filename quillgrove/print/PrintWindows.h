#pragma once
// The entry points of the print windows for the main window's commands: the print options and the
// preview options (which open the preview), each one at a time. Install hooks them into the main
// window and sends printed pages to the system's printer.
#include <QObject>
#include <QPointer>

class MainWindow;
class GeneratorState;
class PreviewOptionsWindow;
class PreviewWindow;
class PrintOptionsWindow;
class QWidget;

class PrintWindows : public QObject {
    Q_OBJECT
public:
    // parent: the main window, over which the windows open (and with which they go).
    PrintWindows(GeneratorState& state, QWidget* parent);

    // Print command: the print options window, opened afresh.
    PrintOptionsWindow* OpenPrintOptions();
    // Preview command: the preview options window, opened afresh.
    PreviewOptionsWindow* OpenPreviewOptions();
    // The preview itself (from the preview options' Done): a fresh preview of the current puzzle.
    PreviewWindow* OpenPreview();

    // The windows open now, or nullptr.
    PrintOptionsWindow* PrintOptions() const;
    PreviewOptionsWindow* PreviewOptions() const;
    PreviewWindow* Preview() const;

    // Wires the Print and Preview commands of the main window to these windows and installs the
    // system's printer as the print control's output. The returned object belongs to the window.
    static PrintWindows* Install(MainWindow& window);

private:
    GeneratorState& state_;
    QWidget* parent_;
    QPointer<PrintOptionsWindow> printOptions_;
    QPointer<PreviewOptionsWindow> previewOptions_;
    QPointer<PreviewWindow> preview_;
};
