/*
 * Turns a yield count into one burst of pending events and, for larger counts, a nested event loop
 * that a timer ends.
 */
#include "core/EventPacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

int EventPacer::Milliseconds(int times) {
    if (times <= FreeYields)
        return 0;
    // Whole division: 305 still gives 0, so Run stops after the pending events.
    return std::min(MaxMilliseconds, (times - FreeYields) / YieldsPerMillisecond);
}

void EventPacer::Run(int times) {
    if (times <= 0 || QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const int ms = Milliseconds(times);
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
