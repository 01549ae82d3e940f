#pragma once
// "Settings": one or two printed pages and the clues font. Done uses them for this run, Save also
// writes the settings file; a clues font accepted in the font window stays even after Cancel.
#include <QDialog>

#include <functional>

class GeneratorState;
class QLabel;
class QPushButton;
class QRadioButton;

class PrintSettingsWindow : public QDialog {
    Q_OBJECT
public:
    // openFontWindow opens the shared font window for the clues font.
    PrintSettingsWindow(GeneratorState& state, std::function<void()> openFontWindow,
                        QWidget* parent = nullptr);

    QRadioButton* OnePage() const { return onePage_; }
    QRadioButton* TwoPages() const { return twoPages_; }
    QLabel* Label2() const { return label2_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* CluesFontButton() const { return cluesFont_; }

    // The clues font was changed in the font window.
    void ShowCluesFont();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void TakeLayout();

    GeneratorState& state_;
    std::function<void()> openFontWindow_;
    QRadioButton* onePage_ = nullptr;
    QRadioButton* twoPages_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* cluesFont_ = nullptr;
};
