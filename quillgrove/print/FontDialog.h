#pragma once
// The font window, shared by the title window (title font) and the settings window (clues font):
// the fonts that both the screen and the printer have, in alphabetical order, with a sample of the
// one picked. The list is made once per run (the check window shows the progress); Ok and Cancel
// only hide the window, so later openings are instant.
#include "core/GeneratorState.h"

#include <QDialog>

class FontCheckWindow;
class QLabel;
class QListWidget;
class QPushButton;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(GeneratorState& state, QWidget* parent = nullptr);

    // Shows the window, making its list first when it has none. False when the check was cancelled:
    // both windows are closed then, and the owner drops this one so that the next opening checks
    // again.
    bool OpenWindow();
    bool HasList() const { return listMade_; }
    bool Checking() const { return checkWindow_ != nullptr; }
    FontCheckWindow* CheckWindow() const { return checkWindow_; }

    QListWidget* MatchList() const { return list_; }
    QLabel* Demo() const { return demo_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    int PickedIndex() const { return picked_; }

signals:
    // Ok set the font of this target.
    void FontChosen(FontTarget target);

protected:
    void reject() override {} // no close box: Ok or Cancel

private:
    bool RunCheck();
    void OnPicked(int row);
    void OnOk();
    void OnCancel();

    GeneratorState& state_;
    QListWidget* list_ = nullptr;
    QLabel* demo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    FontCheckWindow* checkWindow_ = nullptr;
    int picked_ = 0;
    bool listMade_ = false;
};
