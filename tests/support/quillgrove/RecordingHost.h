#pragma once
// A generator host for tests: records every request as a line of text, answers file dialogs from
// a queue (an empty queue cancels), and never blocks, waits or sleeps.
#include "core/GeneratorHost.h"

#include <QString>
#include <QStringList>

#include <optional>

class RecordingHost : public GeneratorHost {
public:
    struct Box {
        QString text;
        QString title;
        HostIcon icon;
    };

    QStringList log;          // every call, in order
    QString actionLabel;      // Label1 as last set
    QString eventLabel;       // Label17 as last set
    QStringList actionLabels; // every text Label1 got
    QStringList eventLabels;  // every text Label17 got
    HostPointer pointer = HostPointer::Arrow;
    int yields = 0; // event-loop yields asked for, added up
    int beeps = 0;
    int wordChangesOpened = 0;
    int drawings = 0;
    int pictureClears = 0;
    int programEnds = 0;
    bool statusWindowOpen = false;
    QList<Box> boxes;
    QList<MessageForm> forms;
    QList<HostFileRequest> fileRequests;
    QStringList fileAnswers;              // answers to file dialogs, first first; empty: cancel
    QList<PrinterChoice> printerRequests; // what each print dialog started from
    QList<PrinterChoice> printerAnswers;  // what each print dialog is left with; empty: cancel
    QStringList sounds;                   // "path" or "path (wait)"
    std::optional<HostWindowTwips> window;

    void SetActionLabel(const QString& text) override {
        actionLabel = text;
        actionLabels << text;
        log << "Label1 = [" + text + "]";
    }
    void SetEventLabel(const QString& text) override {
        eventLabel = text;
        eventLabels << text;
        log << "Label17 = [" + text + "]";
    }
    void SetPointer(HostPointer p) override {
        pointer = p;
        log << (p == HostPointer::Arrow ? "pointer arrow" : "pointer hourglass");
    }
    void ProcessEvents(int times) override {
        yields += times;
        log << "yield " + QString::number(times);
    }
    void ShowStatusWindow(const QString& task) override {
        statusWindowOpen = true;
        log << "status window [" + task + "]";
    }
    void CloseStatusWindow() override {
        statusWindowOpen = false;
        log << "status window closed";
    }
    void OpenWordChanges() override {
        ++wordChangesOpened;
        log << "Word Changes";
    }
    void DrawPuzzle() override {
        ++drawings;
        log << "draw puzzle";
    }
    void ClearPicture() override {
        ++pictureClears;
        log << "clear picture";
    }
    void Beep() override {
        ++beeps;
        log << "beep";
    }
    void MessageBox(const QString& text, const QString& title, HostIcon icon) override {
        boxes << Box{text, title, icon};
        log << "message [" + title + "] " + text;
    }
    void ShowMessageForm(MessageForm form) override {
        forms << form;
        log << "form " + QString::number(static_cast<int>(form));
    }
    QString ChooseFile(const HostFileRequest& request) override {
        fileRequests << request;
        log << "file dialog [" + request.title + "]";
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    bool ChoosePrinter(PrinterChoice& choice) override {
        printerRequests << choice;
        log << "print dialog";
        if (printerAnswers.isEmpty())
            return false;
        choice = printerAnswers.takeFirst();
        return true;
    }
    void PlaySound(const QString& path, bool wait) override {
        sounds << (wait ? path + " (wait)" : path);
        log << "sound " + path;
    }
    std::optional<HostWindowTwips> MainWindowTwips() override { return window; }
    void EndProgram() override {
        ++programEnds;
        log << "end program";
    }
};
