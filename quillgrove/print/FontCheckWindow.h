#pragma once
// The check window of the font window: a note, a progress bar and Cancel, shown while the font
// lists are compared for the first time.
#include <QDialog>

class QPushButton;
class QWidget;

class FontCheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit FontCheckWindow(QWidget* parent = nullptr);

    // The bar's scale and how much of it is done.
    void SetScale(long long scale);
    void SetProgress(long long value);
    long long Progress() const { return progress_; }
    bool Cancelled() const { return cancelled_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    void CancelPressed();

protected:
    void reject() override {} // no close box: only Cancel stops the check

private:
    QWidget* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    long long scale_ = 1;
    long long progress_ = 0;
    bool cancelled_ = false;
};
