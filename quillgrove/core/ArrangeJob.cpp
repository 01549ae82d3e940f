/*
 * Runs an Arranger search on a worker thread while the window thread polls its progress and may
 * cancel it. The two sides share progress_ during the search; result_ is plain data and may be
 * read only after Wait has joined the thread.
 */
#include "core/ArrangeJob.h"

#include "core/GeneratorState.h"

#include <algorithm>

ArrangeJob::ArrangeJob(QStringList words, ArrangerOptions options) : arranger_(std::move(words), options) {}

ArrangeJob::~ArrangeJob() {
    // The thread uses this object's members, so it must be joined before they are destroyed.
    // Cancelling first keeps that wait short.
    Cancel();
    Wait();
}

void ArrangeJob::Start() {
    // Assigning to a std::thread that is still joinable ends the program, so a repeated Start does
    // nothing.
    if (thread_.joinable() || finished_.load())
        return;
    thread_ = std::thread([this] {
        // The result is stored before the flag is raised, so Finished never reports true ahead of
        // it.
        result_ = arranger_.Run(&progress_);
        finished_ = true;
    });
}

void ArrangeJob::Wait() {
    if (thread_.joinable())
        thread_.join();
}

QString ArrangeJob::ProgressText() const {
    return QStringLiteral("Orders tried: %1    Best: %2 of %3 words fit")
        .arg(progress_.candidates.load())
        .arg(progress_.bestPlaced.load())
        .arg(progress_.wordCount.load());
}

std::optional<ArrangerResult> ArrangeJob::Arrange(GeneratorState& state, ArrangerOptions options) {
    QStringList words;
    // Words is filled from index 1, and the clamp keeps an out-of-range WordCount from reading
    // beyond the list.
    for (int i = 1; i <= std::clamp<int>(state.WordCount, 0, GeneratorState::ListCapacity); ++i)
        words << state.Words[i];
    ArrangeJob job(words, options);
    // On an early return the destructor of job cancels and joins the search.
    if (!state.Host().RunWithProgress(QString::fromLatin1(Task), job))
        return std::nullopt;
    job.Wait();
    if (job.Result().stop == ArrangerResult::Stop::Cancelled)
        return std::nullopt;
    return job.Result();
}
