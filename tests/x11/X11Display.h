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
    // A left click at a screen point, and text typed on the window with the keyboard.
    static bool Click(QPoint at, QString* why);
    static bool Type(const QString& text, QString* why);

    // Runs a window manager (openbox, Debian package openbox) on the display until Stop, as a
    // person's desktop has one: it takes the focus for the window a person clicks. False with the
    // reason when it cannot be started or does not take over the display.
    bool StartWindowManager(QString* why);
    // The same on a display this object did not start (the tests' own, named by DISPLAY).
    bool StartOn(const QString& display, QString* why) {
        name_ = display;
        return StartWindowManager(why);
    }
    void StopWindowManager();

private:
    qint64 pid_ = 0;
    qint64 windowManager_ = 0;
    QString name_;
    QString error_;
};
