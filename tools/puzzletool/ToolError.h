#pragma once
// A failure that ends a command: the exit status and the one line that goes to standard error.
#include <QString>
#include <exception>

enum ExitStatus : int {
    ExitOk = 0,
    ExitUsage = 1,    // the command line itself is wrong
    ExitBadInput = 2, // a file or value was refused; nothing was written
    ExitPartial = 3,  // a result was written, but not everything fitted
};

class ToolError : public std::exception {
public:
    ToolError(ExitStatus status, QString message) : status_(status), message_(std::move(message)) {}

    ExitStatus Status() const { return status_; }
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return "puzzletool error"; }

private:
    ExitStatus status_;
    QString message_;
};

// Shorthands for the two kinds of refusal.
inline ToolError UsageError(const QString& message) {
    return ToolError(ExitUsage, message);
}
inline ToolError BadInput(const QString& message) {
    return ToolError(ExitBadInput, message);
}
