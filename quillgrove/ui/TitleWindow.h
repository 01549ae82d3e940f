#pragma once
// "Puzzle Title": the title box in the title font, with Ok, Change Font, No Title Yet and Cancel.
#include <QDialog>

#include <functional>

class GeneratorState;
class QLabel;
class QLineEdit;
class QPushButton;

class TitleWindow : public QDialog {
    Q_OBJECT
public:
    // openFontWindow opens the shared font window for the title font.
    TitleWindow(GeneratorState& state, std::function<void()> openFontWindow, QWidget* parent = nullptr);

    QLineEdit* TitleBox() const { return title_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* FontButton() const { return font_; }
    QPushButton* NoTitleButton() const { return noTitle_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The title font was changed in the font window: the box shows its text in it at once.
    void ShowTitleFont();

    static const char* const Instructions;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Arrange();

    GeneratorState& state_;
    std::function<void()> openFontWindow_;
    QLabel* instructions_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* font_ = nullptr;
    QPushButton* noTitle_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
