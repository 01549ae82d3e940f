#pragma once
// A pair of arrow buttons attached to the edit before it: each step reads the edit's number,
// moves it within the range and writes it back as an integer. The arrow keys in the edit step as
// well. The edit stays a plain text field, so anything can be typed and the page checks it.
#include <QWidget>

class QLineEdit;
class QToolButton;

class CUpDownControl : public QWidget {
    Q_OBJECT
public:
    CUpDownControl(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    QLineEdit* Buddy() const { return buddy_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // The buddy's number when it holds one (clamped to the range), else the last position.
    int Position() const;
    void SetPosition(int value);
    // Moves by steps (up is positive) and writes the result into the buddy.
    void StepBy(int steps);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* buddy_;
    int minimum_;
    int maximum_;
    int position_;
    QToolButton* up_;
    QToolButton* down_;
};
