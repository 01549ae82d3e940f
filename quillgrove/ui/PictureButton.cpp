/*
 * Draws a button as one of two pictures, chosen by showsPressed_, with a focus rectangle on top.
 * The mouse state plays no part in painting: the picture changes only through ShowPressed.
 */
#include "ui/PictureButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::SetPictures(const QPixmap& up, const QPixmap& pressed) {
    up_ = up;
    pressed_ = pressed;
    update();
}

// An immediate repaint shows the change even if the caller stays busy before returning to the
// event loop; update() would wait for it.
void PictureButton::ShowPressed(bool pressed) {
    showsPressed_ = pressed;
    repaint();
}

QSize PictureButton::sizeHint() const {
    return up_.isNull() ? QSize(33, 33) : up_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& picture = showsPressed_ ? pressed_ : up_;
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}
