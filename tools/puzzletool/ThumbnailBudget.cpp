/*
 * Holds the making of one thumbnail to a limit of time and one of memory. The constructor starts a
 * watchdog thread and then sets the process's soft limit on data; the destructor sets finished_
 * under mutex_ and waits for the thread. When time runs out first, the watchdog ends the whole
 * process, whereas a lack of memory shows up as failed allocations that the caller has to turn
 * into a refusal.
 */
#include "ThumbnailBudget.h"

#include "Console.h"
#include "ToolError.h"

#include "framework/SaveFile.h"

#include <chrono>
#include <sys/resource.h>
#include <unistd.h>

// The sanitizers reserve terabytes of shadow memory, which a limit on data would refuse.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_SANITIZED 1
#endif
#endif

namespace {
// The environment can lower the budget but not raise it: with the 256 MB fallback, "100" gives
// 104857600 bytes, while "300", "0" and "abc" give the fallback.
qint64 Budget(const char* variable, qint64 fallback, qint64 unit) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(variable).toLongLong(&ok);
    return ok && value > 0 && value * unit < fallback ? value * unit : fallback;
}

qint64 MemoryBytes() {
    return Budget("PUZZLETOOL_THUMBNAIL_MB", ThumbnailBudget::kBytes, qint64(1) << 20);
}
} // namespace

ThumbnailBudget::ThumbnailBudget(const QString& output) : output_(output) {
    const int milliseconds = int(Budget("PUZZLETOOL_THUMBNAIL_MS", kMilliseconds, 1));
    // The watchdog first: its stack is data too.
    watchdog_ = std::thread([this, milliseconds] { Watch(milliseconds); });
#ifndef SUITE_SANITIZED
    const rlim_t bytes = rlim_t(MemoryBytes());
    struct rlimit limit {};
    // A hard limit at or below the budget is left alone, since it already holds the process to
    // that much.
    if (::getrlimit(RLIMIT_DATA, &limit) == 0 &&
        (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > bytes)) {
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_DATA, &limit);
    }
#endif
}

ThumbnailBudget::~ThumbnailBudget() {
    {
        // Setting the flag under the lock keeps the watchdog from missing it between testing the
        // predicate and going to sleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    watchdog_.join();
}

void ThumbnailBudget::Watch(int milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (done_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_; }))
        return;
    // The lock is still held here, so the destructor in the other thread can't get past its own
    // lock while the process is being ended.
    SaveFile::AbandonAll();
    Console::Error(QStringLiteral("render: %1: the thumbnail takes longer than %2 ms; it is not made")
                       .arg(output_, QString::number(milliseconds)));
    ::_exit(ExitBadInput);
}

QString ThumbnailBudget::OutOfMemoryText() {
    return QStringLiteral("the thumbnail needs more than %1 MB; it is not made").arg(MemoryBytes() >> 20);
}
