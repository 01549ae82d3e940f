#pragma once
// Before the editor replaces a file: a read-only one only when the person agrees, asked through
// the prompter as a file dialog asks before it lets one be replaced. While the question lives
// and was agreed to, saves of that file may replace it.
#include "framework/SaveFile.h"

#include <QString>
#include <optional>

class ReplaceQuestion {
public:
    explicit ReplaceQuestion(const QString& path);
    // False when the file is read-only and the person said No: it is to be left alone.
    bool Agreed() const { return agreed_; }

private:
    std::optional<SaveFile::ReadOnlyConsent> consent_;
    bool agreed_ = true;
};
