#pragma once
// "One Moment Please...": a small window without a close box that tells the user which task is
// running. It never blocks the main window, except while it shows the progress of a long search
// with its Cancel button.
#include <QDialog>

class QLabel;
class QPushButton;

class StatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);

    void SetTask(const QString& task);
    QString Task() const;

    // The progress line and the Cancel button, shown for a long search only.
    void ShowProgress(bool shown);
    void SetProgress(const QString& text);
    QString Progress() const;
    QLabel* ProgressLabel() const { return progress_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void reject() override {} // Escape does not close it: the command that opened it does

private:
    QLabel* task_ = nullptr;
    QLabel* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
