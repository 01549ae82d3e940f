#pragma once
// "Sound On/Off": switches the click and start-up sounds; Save also writes the settings file.
#include <QDialog>

#include <functional>

class GeneratorState;
class QPushButton;
class QRadioButton;

class SoundForm : public QDialog {
    Q_OBJECT
public:
    // soundChanged updates the main window's sound label.
    SoundForm(GeneratorState& state, std::function<void()> soundChanged, QWidget* parent = nullptr);

    QRadioButton* OnChoice() const { return on_; }
    QRadioButton* OffChoice() const { return off_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* SaveButton() const { return save_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void TakeChoice();

    GeneratorState& state_;
    std::function<void()> soundChanged_;
    QRadioButton* on_ = nullptr;
    QRadioButton* off_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* save_ = nullptr;
};
