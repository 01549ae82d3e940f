/*
 * Stores a main window's geometry, toolbars and status bar in the settings and puts them back at
 * the next start. Restore fits the stored rectangle into the free area of a screen through
 * KeepOnScreen, first without a frame because its size is not known yet. It then leaves a
 * FrameFitter on the window, which runs the same calculation once more when the real frame appears
 * and sticks out. Save and Restore share the section and key names below, so a changed name loses
 * the values already stored.
 */
#include "app/WindowPlacement.h"

#include "framework/IniFile.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace {
const QString kWindowSection = QStringLiteral("Window");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kMaximized = QStringLiteral("Maximized");
const QString kStatusBar = QStringLiteral("StatusBar");
const QString kToolbars = QStringLiteral("Toolbars");

// The free area of the screen that holds point, or of the first screen when none does.
QRect AvailableAround(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
// The window manager puts its frame around the window only once it is shown, so the first place
// can only allow for a frame it does not know yet. When the frame arrives and sticks out of the
// free area, the window is placed again for it, once.
class FrameFitter : public QObject {
public:
    FrameFitter(QMainWindow& window, QRect available)
        : QObject(&window), window_(window), available_(available) {
        window.installEventFilter(this);
        // Without a frame in this time the watcher gives up. The timer is bound to this object, so
        // it does not fire if Fit or the window has deleted it earlier.
        QTimer::singleShot(kPatienceMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (watched == &window_)
                Fit();
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }

private:
    static constexpr int kPatienceMs = 3000;

    void Fit() {
        // The filter stays installed here, so a window that leaves the maximised state within the
        // waiting time is still fitted.
        if (window_.isMaximized() || window_.isFullScreen())
            return;
        const QRect inside = window_.geometry();
        const QRect outside = window_.frameGeometry();
        if (outside == inside)
            return; // no frame yet
        // QRect's right() and bottom() are one less than left + width and top + height, but in
        // these differences the one cancels out, leaving the true frame thickness.
        const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                             outside.right() - inside.right(), outside.bottom() - inside.bottom());
        // Comes before setGeometry, whose Move and Resize events would otherwise call Fit again.
        // Deletion has to wait for the event loop, because this runs inside the object's own event
        // handler.
        window_.removeEventFilter(this);
        deleteLater();
        if (!available_.contains(outside))
            window_.setGeometry(
                WindowPlacement::KeepOnScreen(inside, available_, WindowPlacement::kMinimumSize, frame));
    }

    QMainWindow& window_;
    QRect available_;
};
} // namespace

// Settles the size first, then the position that this size allows. With 1920 by 1080 available at
// 0, 0 and a frame of 30 at the top only, an 800 by 600 window stored at 1800, -10 goes to 1120,
// 30: left is limited to 1920 - 800 and top starts below the frame.
QRect WindowPlacement::KeepOnScreen(const QRect& stored, const QRect& available, QSize minimum,
                                    const QMargins& frame) {
    // The room the inside has once the frame is around it.
    const QRect inside = available.marginsRemoved(frame);
    // The inner min keeps the lower limit from passing the upper one, which std::clamp does not
    // allow. With a room of 300 and a minimum of 400, both limits become 300.
    const int width = std::clamp(stored.width(), std::min(minimum.width(), inside.width()), inside.width());
    const int height =
        std::clamp(stored.height(), std::min(minimum.height(), inside.height()), inside.height());
    const int left = std::clamp(stored.left(), inside.left(), inside.left() + inside.width() - width);
    const int top = std::clamp(stored.top(), inside.top(), inside.top() + inside.height() - height);
    return QRect(left, top, width, height);
}

void WindowPlacement::Save(const QMainWindow& window, IniFile& profile) {
    // The size it comes back to from maximised is the one to keep.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    profile.WriteInt(kWindowSection, kLeft, normal.left());
    profile.WriteInt(kWindowSection, kTop, normal.top());
    profile.WriteInt(kWindowSection, kWidth, normal.width());
    profile.WriteInt(kWindowSection, kHeight, normal.height());
    profile.WriteInt(kWindowSection, kMaximized, window.isMaximized() ? 1 : 0);
    // isHidden asks about the bar itself; isVisible would also be false whenever the window around
    // it is not shown.
    profile.WriteInt(kWindowSection, kStatusBar, window.statusBar()->isHidden() ? 0 : 1);
    // The saved state is binary, so it is written as Base64 to fit in a text entry.
    profile.WriteString(kWindowSection, kToolbars, QString::fromLatin1(window.saveState().toBase64()));
}

void WindowPlacement::Restore(QMainWindow& window, const IniFile& profile) {
    QRect wanted(window.pos(), window.size());
    // Width and height decide whether there is a stored place; a missing left or top alone counts
    // as 0.
    const bool stored = profile.HasEntry(kWindowSection, kWidth) && profile.HasEntry(kWindowSection, kHeight);
    if (stored) {
        wanted = QRect(profile.GetInt(kWindowSection, kLeft, 0), profile.GetInt(kWindowSection, kTop, 0),
                       profile.GetInt(kWindowSection, kWidth, wanted.width()),
                       profile.GetInt(kWindowSection, kHeight, wanted.height()));
    }
    // The centre picks the screen, not the corner: a window 800 wide stored at left 1900 belongs
    // to the screen to the right of one 1920 wide.
    const QRect available = AvailableAround(stored ? wanted.center() : QPoint());
    const QRect placed = KeepOnScreen(wanted, available);
    // The first time only the size is set, which leaves the position to the window manager.
    if (stored)
        window.setGeometry(placed);
    else
        window.resize(placed.size());
    // Needs no owner here: it is a child of the window and deletes itself.
    new FrameFitter(window, available);
    const QByteArray state = QByteArray::fromBase64(profile.GetString(kWindowSection, kToolbars).toLatin1());
    if (!state.isEmpty())
        window.restoreState(state);
    window.statusBar()->setVisible(profile.GetInt(kWindowSection, kStatusBar, 1) != 0);
    // Comes after the normal geometry is set, so that the window has a size to return to from
    // maximised.
    if (profile.GetInt(kWindowSection, kMaximized, 0) != 0)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
