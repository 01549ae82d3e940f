#pragma once
// A virtual X display for a test run (Debian package xvfb), and the keys a person would press on it
// (xdotool, which sends them through the XTEST extension to the window that has the keyboard).
#include <QPoint>
#include <QString>

class X11Display {
public:
    ~X11Display() { Stop(); }
    bool Start();
    void Stop();
    const QString& Name() const { return name_; }
    const QString& Error() const { return error_; }

    // Why the display could not be had; empty when it runs. Tests assert on it first.
    static const QString& Failure();
    static void SetFailure(const QString& why);
    // Presses key (an X key name such as "Escape") on the window with the keyboard; false with the
    // reason in *why when xdotool is missing or fails.
    static bool PressKey(const QString& key, QString* why);
    // A left-button drag by xdotool from one screen point to another.
    static bool Drag(QPoint from, QPoint to, QString* why);

private:
    qint64 pid_ = 0;
    QString name_;
    QString error_;
};
