/*
 * Notes from anywhere in the program collect in one list that is never emptied, so a single note
 * fails every later Save.
 */
#include "WindowShot.h"

#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
QStringList& NotedList() {
    static QStringList noted;
    return noted;
}
} // namespace

void WindowShot::Note(const QString& what) {
    NotedList() << what;
    std::fprintf(stderr, "screenshot: the program asked: %s\n", qPrintable(what));
}

const QStringList& WindowShot::Noted() {
    return NotedList();
}

bool WindowShot::Save(QWidget& window, const QString& out) {
    QEventLoop loop;
    // Layout and paint events are delivered while exec() runs, until this timer ends it.
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    const QPixmap picture = window.grab();
    if (picture.isNull() || !picture.save(out, "PNG", 0)) {
        std::fprintf(stderr, "screenshot: could not write %s\n", qPrintable(out));
        return false;
    }
    // The PNG is already written, so false can still leave a picture behind.
    return Noted().isEmpty();
}
