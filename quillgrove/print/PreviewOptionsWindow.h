#pragma once
// "Print Preview Options" (ppoption): with or without the solution, neither chosen when it opens;
// Done opens the preview (with the solution when nothing was chosen).
#include <QDialog>

#include <functional>

class GeneratorState;
class QPushButton;
class QRadioButton;

class PreviewOptionsWindow : public QDialog {
    Q_OBJECT
public:
    // openPreview opens the preview window.
    PreviewOptionsWindow(GeneratorState& state, std::function<void()> openPreview, QWidget* parent = nullptr);

    QRadioButton* WithoutSolution() const { return without_; }
    QRadioButton* WithSolution() const { return with_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void OnDone();
    void OnCancel();

    GeneratorState& state_;
    std::function<void()> openPreview_;
    QRadioButton* without_ = nullptr;
    QRadioButton* with_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool previewing_ = false;
};
