#pragma once
// The arranger as a job for the status window: it searches on a thread of its own (which runs the
// builds on every core), so that the window thread stays free to repaint and to take a Cancel.
#include "core/Arranger.h"
#include "core/ProgressJob.h"

#include <atomic>
#include <optional>
#include <thread>

class GeneratorState;

class ArrangeJob final : public ProgressJob {
public:
    static constexpr const char* Task = "Task:  Arrange for Most Words";

    explicit ArrangeJob(QStringList words, ArrangerOptions options = {});
    ~ArrangeJob() override; // cancels a search still running and waits for it

    void Start() override;
    bool Finished() const override { return finished_.load(); }
    QString ProgressText() const override;
    void Cancel() override { progress_.cancel = true; }
    void Wait() override;

    // After Wait: the search's result (Stop::Cancelled when it was cancelled).
    const ArrangerResult& Result() const { return result_; }

    // The words of state arranged while the host shows the progress; nothing when cancelled.
    static std::optional<ArrangerResult> Arrange(GeneratorState& state, ArrangerOptions options = {});

private:
    Arranger arranger_;
    ArrangerProgress progress_;
    ArrangerResult result_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
};
