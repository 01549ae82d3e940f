#pragma once
// The splash window of a start in user mode: bitmap 102 in a borderless window centred on the
// screen for 750 milliseconds, or until the first key or mouse press anywhere in the program,
// which then goes on to its own window as well, or until a message or other modal window opens.
// Shown at most once per run.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // The program-wide switch: whether a splash may be shown in this run.
    static void EnableSplashScreen(bool enable);
    static bool SplashScreenEnabled();
    // Shows the splash owned by parent when the switch is on and none exists; nullptr otherwise.
    static SplashWindow* ShowSplashScreen(QWidget* parent);
    static SplashWindow* Current();

    ~SplashWindow() override;

    // Closes the splash and repaints its owner at once.
    void HideSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SplashWindow(const QPixmap& bitmap, QWidget* owner);

    QPixmap bitmap_;
    QPointer<QWidget> owner_;
    bool closing_ = false;
};
