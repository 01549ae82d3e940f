#pragma once
// While it lives, no file of this process may grow past a given size: a write that would is cut
// short and the next one fails, as on a full disk. This is the kernel's file size limit, which
// holds for root as well; the signal that comes with it is ignored so that the write returns an
// error instead of ending the process. Child processes started meanwhile inherit both.
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        active_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        if (active_) {
            struct rlimit tight = saved_;
            tight.rlim_cur = bytes;
            active_ = setrlimit(RLIMIT_FSIZE, &tight) == 0;
        }
    }
    ~FileSizeLimit() {
        if (active_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test then proves nothing and must fail).
    bool Active() const { return active_; }

private:
    struct rlimit saved_ {};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};
