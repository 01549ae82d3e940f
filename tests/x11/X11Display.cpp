/*
 * Runs a virtual X display and a window manager as child processes, and sends keys and mouse
 * actions by running xdotool. The two process ids are the state that ties starting to stopping:
 * each is set after its fork and returns to 0 once the child has been waited for. The input
 * methods are static and pass xdotool no display, so it works on the one named by DISPLAY in this
 * process's environment. Starting reports success only after the child has shown that it is ready.
 */
#include "X11Display.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// The one string behind Failure and SetFailure, built on first use, so it does not depend on the
// order in which static objects are set up.
QString& FailureText() {
    static QString text;
    return text;
}

// Blocks for up to 10 seconds without running the event loop, so events for this process's own
// windows are handled after it returns. *why is written only on failure.
bool RunXdotool(const QStringList& args, QString* why) {
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty()) {
        *why = "xdotool is not installed (Debian package xdotool)";
        return false;
    }
    QProcess p;
    p.start(xdotool, args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        *why = "xdotool " + args.join(' ') + " failed: " + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}
} // namespace

const QString& X11Display::Failure() {
    return FailureText();
}

void X11Display::SetFailure(const QString& why) {
    FailureText() = why;
}

bool X11Display::Start() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        error_ = "Xvfb is not installed (Debian package xvfb)";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for Xvfb";
        return false;
    }
    // The child inherits the pipe's write end through exec and is told its number as text, so Xvfb
    // picks a display and reports it there.
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Its notes on the display numbers it tried are of no use to a test run.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        const QByteArray fd = QByteArray::number(fds[1]);
        const QByteArray program = xvfb.toLocal8Bit();
        execl(program.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        error_ = "Xvfb could not be started";
        return false;
    }
    // Stored before the wait below, so that Stop can end and reap Xvfb if no number arrives.
    pid_ = pid;
    // Xvfb writes the number of the display it took once it is ready.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // The 20 seconds apply to each byte. If Xvfb ends early, read returns 0 and the loop stops,
    // which works because the parent has closed its own write end.
    while (!number.endsWith('\n') && ::poll(&p, 1, 20000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(fds[0]);
    if (!number.endsWith('\n')) {
        error_ = "Xvfb did not start";
        Stop();
        return false;
    }
    // "99" and a newline become ":99".
    name_ = ":" + QString::fromLatin1(number.trimmed());
    return true;
}

bool X11Display::StartWindowManager(QString* why) {
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (openbox.isEmpty()) {
        *why = "openbox is not installed (Debian package openbox)";
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        // Changes the child's copy of the environment only.
        setenv("DISPLAY", name_.toLocal8Bit().constData(), 1);
        const QByteArray program = openbox.toLocal8Bit();
        execl(program.constData(), "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        *why = "openbox could not be started";
        return false;
    }
    windowManager_ = pid;
    // It has taken over once the root window names it (_NET_SUPPORTING_WM_CHECK).
    xcb_connection_t* c = xcb_connect(name_.toLocal8Bit().constData(), nullptr);
    const char* atomName = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(atomName)), atomName), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    bool managed = false;
    // Up to 200 tries, 25 ms apart: about 5 seconds.
    for (int i = 0; i < 200 && atom && !managed; ++i) {
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        // One window id is 4 bytes; a property not yet set has length 0.
        managed = prop && xcb_get_property_value_length(prop) == 4;
        free(prop);
        int status = 0;
        // This waitpid reaps an openbox that has ended, so the id is cleared to keep
        // StopWindowManager from signalling a process that is gone.
        if (!managed && waitpid(pid, &status, WNOHANG) == pid) {
            windowManager_ = 0;
            break;
        }
        if (!managed)
            usleep(25000);
    }
    free(atom);
    xcb_disconnect(c);
    // The id is 0 here only if openbox ended; after a timeout it is kept, so a later stop still
    // ends the process.
    if (!managed)
        *why = windowManager_ ? "openbox did not take over the display" : "openbox ended at once";
    return managed;
}

void X11Display::StopWindowManager() {
    // Makes repeated calls harmless, and keeps kill from getting 0, which would signal the whole
    // process group.
    if (windowManager_ <= 0)
        return;
    ::kill(pid_t(windowManager_), SIGTERM);
    int status = 0;
    waitpid(pid_t(windowManager_), &status, 0);
    windowManager_ = 0;
}

void X11Display::Stop() {
    // The window manager goes first, while the display it is connected to still runs.
    StopWindowManager();
    if (pid_ <= 0)
        return;
    ::kill(pid_t(pid_), SIGTERM);
    int status = 0;
    waitpid(pid_t(pid_), &status, 0);
    pid_ = 0;
}

bool X11Display::PressKey(const QString& key, QString* why) {
    return RunXdotool({"key", key}, why);
}

bool X11Display::Click(QPoint at, QString* why) {
    return RunXdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}, why);
}

bool X11Display::Type(const QString& text, QString* why) {
    return RunXdotool({"type", "--delay", "20", text}, why);
}

bool X11Display::Drag(QPoint from, QPoint to, QString* why) {
    // The halfway stop gives the window a motion with the button down before the last one: from
    // (100, 100) to (160, 130) it passes (130, 115).
    return RunXdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                       "mousemove", QString::number((from.x() + to.x()) / 2),
                       QString::number((from.y() + to.y()) / 2), "mousemove", QString::number(to.x()),
                       QString::number(to.y()), "mouseup", "1"},
                      why);
}
