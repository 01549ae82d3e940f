#pragma once
// A toolbar button that is nothing but a picture: an up image and a pressed image, switched by the
// main window's press effect rather than by the mouse, as the generator's toolbar has always done.
#include <QAbstractButton>
#include <QPixmap>

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void SetPictures(const QPixmap& up, const QPixmap& pressed);
    // Shows the pressed image (true) or the up image (false) and repaints at once.
    void ShowPressed(bool pressed);
    bool ShowsPressed() const { return showsPressed_; }
    bool HasPictures() const { return !up_.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_;
    QPixmap pressed_;
    bool showsPressed_ = false;
};
