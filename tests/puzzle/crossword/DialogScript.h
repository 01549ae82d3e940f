#pragma once
// Stands in for the modal loop of the crossword dialogs: each time a dialog would run, the next step
// of the script gets it, types and clicks, and returns how it ended. Every dialog run is recorded by
// its caption, and a run with no step left is cancelled.
#include "framework/DialogRunner.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

class DialogScript {
public:
    using Step = std::function<void(QDialog&)>;

    DialogScript() {
        previous_ = SetDialogRunner([this](QDialog& d) {
            runs << d.windowTitle();
            if (steps_.empty())
                return int(QDialog::Rejected);
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(d);
            return d.result();
        });
    }
    ~DialogScript() { SetDialogRunner(std::move(previous_)); }

    // A step for a dialog of type D.
    template <class D> DialogScript& Then(std::function<void(D&)> step) {
        steps_.push_back([step](QDialog& d) { step(dynamic_cast<D&>(d)); });
        return *this;
    }
    DialogScript& Cancel() {
        steps_.push_back([](QDialog& d) { d.reject(); });
        return *this;
    }
    bool Done() const { return steps_.empty(); }

    QStringList runs;

private:
    std::deque<Step> steps_;
    DialogRunner previous_;
};
