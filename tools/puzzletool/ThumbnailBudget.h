#pragma once
// A thumbnailer runs on every file a person merely browses to, so a thumbnail (render --size) ends
// within a budget of time and memory whatever the input, refusing rather than going on. Memory is
// held by the kernel: the process's data may not grow past the budget, an allocation beyond it
// fails and the tool refuses. Time is held by a watchdog: when it runs out, the save under way is
// dropped (the output stays as it was handed over), the tool says why and ends.
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class ThumbnailBudget {
public:
    static constexpr int kMilliseconds = 2000;
    static constexpr qint64 kBytes = qint64(256) << 20;

    // The budget from now on, for making output. PUZZLETOOL_THUMBNAIL_MS and PUZZLETOOL_THUMBNAIL_MB
    // give smaller ones (for tests of the refusals).
    explicit ThumbnailBudget(const QString& output);
    ~ThumbnailBudget();
    ThumbnailBudget(const ThumbnailBudget&) = delete;
    ThumbnailBudget& operator=(const ThumbnailBudget&) = delete;

    // The refusal when an allocation failed within the budget.
    static QString OutOfMemoryText();

private:
    void Watch(int milliseconds);

    QString output_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watchdog_;
};
