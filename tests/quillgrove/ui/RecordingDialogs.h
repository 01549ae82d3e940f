#pragma once
// The blocking half of the generator's window host, for tests: records every beep, sound, message
// box, message form and file dialog, answers forms and file dialogs from queues, never blocks.
#include "ui/HostDialogs.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <functional>

class RecordingDialogs : public HostDialogs {
public:
    struct Box {
        QString text;
        QString title;
        HostIcon icon;
    };

    int beeps = 0;
    QStringList sounds; // file names without folder, " (wait)" added when waited for
    QList<Box> boxes;
    QList<MessageFormContent> forms;
    QList<int> formAnswers; // buttons to press, first first; when empty the last button (Ok or Cancel)
    QList<HostFileRequest> fileRequests;
    QStringList fileAnswers; // paths, first first; when empty the dialog is cancelled
    QList<PrinterChoice> printerRequests;
    QList<PrinterChoice> printerAnswers; // what each print dialog is left with; empty: cancel
    int programEnds = 0;
    std::function<void(const MessageFormContent&)> onForm; // runs while a form is "open"
    std::function<void(const QString&, bool)> onSound;     // runs while a sound "plays"

    int Clicks() const { return static_cast<int>(sounds.count(QStringLiteral("click1.wav"))); }
    QStringList FormCaptions() const {
        QStringList captions;
        for (const MessageFormContent& f : forms)
            captions << f.caption;
        return captions;
    }

    void Beep() override { ++beeps; }
    void PlaySound(const QString& fileName, bool wait) override {
        const QString name = QFileInfo(fileName).fileName();
        sounds << (wait ? name + QStringLiteral(" (wait)") : name);
        if (onSound)
            onSound(name, wait);
    }
    void MessageBox(QWidget*, const QString& text, const QString& title, HostIcon icon) override {
        boxes << Box{text, title, icon};
    }
    int RunMessageForm(QWidget*, const MessageFormContent& content) override {
        forms << content;
        if (onForm)
            onForm(content);
        if (!formAnswers.isEmpty())
            return formAnswers.takeFirst();
        return static_cast<int>(content.buttons.size()) - 1;
    }
    QString ChooseFile(QWidget*, const HostFileRequest& request) override {
        fileRequests << request;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    bool ChoosePrinter(QWidget*, PrinterChoice& choice) override {
        printerRequests << choice;
        if (printerAnswers.isEmpty())
            return false;
        choice = printerAnswers.takeFirst();
        return true;
    }
    void EndProgram() override { ++programEnds; }
};
