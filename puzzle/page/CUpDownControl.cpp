/*
 * Steps the number in a line edit, by two arrow buttons or by the Up and Down keys. Both ways lead
 * to StepBy, which takes the current number from the text, adds the step, clamps it and writes it
 * back. The stored position matters only while the text is not a number.
 */
#include "page/CUpDownControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The buddy must already exist, as its size hint sets the height of the buttons. Until a step or
// SetPosition is made, unreadable text counts as the minimum.
CUpDownControl::CUpDownControl(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), position_(minimum) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // Two half-height arrows beside the edit, as one control of the edit's height.
    const int h = std::max(16, buddy_->sizeHint().height());
    for (QToolButton* b : {up_, down_}) {
        // Holding a button down keeps stepping, and without a focus policy the buttons leave the
        // keyboard focus in the edit.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(std::max(14, h * 2 / 3), h / 2);
        b->setIconSize(QSize(h / 3, h / 3));
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
    buddy_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int CUpDownControl::Position() const {
    bool ok = false;
    const int typed = buddy_->text().trimmed().toInt(&ok);
    if (!ok)
        return position_;
    // With a range of 1 to 30 a typed 99 reads as 30; the text itself is not changed here.
    return std::clamp(typed, minimum_, maximum_);
}

void CUpDownControl::SetPosition(int value) {
    position_ = std::clamp(value, minimum_, maximum_);
    buddy_->setText(QString::number(position_));
}

void CUpDownControl::StepBy(int steps) {
    // Clamping happens on both sides of the addition, so a step up from 30 with maximum 30 stays
    // at 30. Selecting the text afterwards lets the next typed digit replace it.
    SetPosition(Position() + steps);
    buddy_->selectAll();
}

QSize CUpDownControl::sizeHint() const {
    return QSize(up_->width(), up_->height() + down_->height());
}

// Returning true keeps the two arrow keys from the edit; other keys and events go on to it.
bool CUpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            StepBy(1);
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            StepBy(-1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
