#pragma once
// "Settings" (crset): one page or two, and the clue font chosen in the shared font window. Done
// takes the page layout for this run, Save also writes the settings file, Cancel leaves the layout
// (a clue font already taken in the font window stays). Made anew at each opening.
#include "print/FontWindowAccess.h"

#include "core/GeneratorState.h"

#include <QDialog>

class FontDialog;
class QLabel;
class QPushButton;
class QRadioButton;

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(GeneratorState& state, FontWindowAccess fonts, QWidget* parent = nullptr);

    QRadioButton* OnePage() const { return one_; }
    QRadioButton* TwoPages() const { return two_; }
    QLabel* FontLabel() const { return label2_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* CluesFontButton() const { return cluesFont_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void TakeLayout();
    void OnCluesFont();
    void Follow(FontDialog* window);
    void OnFontChosen(FontTarget target);

    GeneratorState& state_;
    FontWindowAccess fonts_;
    QRadioButton* one_ = nullptr;
    QRadioButton* two_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* cluesFont_ = nullptr;
};
