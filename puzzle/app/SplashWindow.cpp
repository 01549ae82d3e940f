#include "app/SplashWindow.h"

#include "res/Pictures.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
bool enabled = false;
QPointer<SplashWindow> current;
} // namespace

void SplashWindow::EnableSplashScreen(bool enable) {
    enabled = enable;
}

bool SplashWindow::SplashScreenEnabled() {
    return enabled;
}

SplashWindow* SplashWindow::Current() {
    return current;
}

SplashWindow* SplashWindow::ShowSplashScreen(QWidget* parent) {
    if (!enabled || current)
        return nullptr;
    const QPixmap bitmap = Pictures::Bitmap(102);
    if (bitmap.isNull())
        return nullptr;
    current = new SplashWindow(bitmap, parent);
    // Once per run.
    enabled = false;
    return current;
}

SplashWindow::SplashWindow(const QPixmap& bitmap, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), bitmap_(bitmap),
      owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(bitmap_.deviceIndependentSize().toSize());
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().center() - rect().center());
    qApp->installEventFilter(this);
    QTimer::singleShot(750, this, &SplashWindow::HideSplash);
    show();
    repaint();
}

SplashWindow::~SplashWindow() {
    qApp->removeEventFilter(this);
}

void SplashWindow::HideSplash() {
    if (closing_)
        return;
    closing_ = true;
    qApp->removeEventFilter(this);
    hide();
    if (owner_)
        owner_->repaint();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, bitmap_);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Any message or other modal window that opens: the splash steps aside at once rather
        // than stand over it (it stays on top) or go while the message is read.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w != this && w->isWindow() && w->isModal())
            HideSplash();
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Closed later in this turn of the event loop; the press itself still reaches its target.
        QTimer::singleShot(0, this, &SplashWindow::HideSplash);
        break;
    default:
        break;
    }
    return false;
}
