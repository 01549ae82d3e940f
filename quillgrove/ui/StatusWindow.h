#pragma once
// "One Moment Please...": a small window without a close box that tells the user which task is
// running. It never blocks the main window.
#include <QDialog>

class QLabel;

class StatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);

    void SetTask(const QString& task);
    QString Task() const;

protected:
    void reject() override {} // Escape does not close it: the command that opened it does

private:
    QLabel* task_ = nullptr;
};
