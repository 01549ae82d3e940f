#pragma once
// A long piece of work that runs on threads of its own while the window thread shows its progress
// and offers to cancel it.
#include <QString>

class ProgressJob {
public:
    virtual ~ProgressJob() = default;

    // Starts the work and returns at once.
    virtual void Start() = 0;
    virtual bool Finished() const = 0;
    // One line on how far the work has come.
    virtual QString ProgressText() const = 0;
    // Asks the work to stop soon; Finished turns true when it has.
    virtual void Cancel() = 0;
    // Returns when the work has finished.
    virtual void Wait() = 0;
};
