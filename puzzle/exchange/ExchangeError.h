#pragma once
// What reading or writing an exchange file (ipuz, Across Lite .puz) can end in: nothing wrong, or a
// refusal with one sentence for the person. The exchange code never shows a message itself.
#include <QString>

struct ExchangeError {
    enum class Code {
        None,
        Refused,    // the puzzle has something the other side cannot hold
        Unreadable, // the file is not one of its format, or is damaged
        NotWritten, // the file could not be written; text is only the reason
    };
    Code code = Code::None;
    QString text;

    explicit operator bool() const { return code != Code::None; }
    static ExchangeError Of(Code code, const QString& text) { return ExchangeError{code, text}; }
    static ExchangeError Refused(const QString& text) { return Of(Code::Refused, text); }
    static ExchangeError Unreadable(const QString& text) { return Of(Code::Unreadable, text); }
};
