#pragma once
// Sheets of paper by name and by locale, with the margins a printer starts with before anyone sets
// them, so that a page placed on one of them matches the same page from an untouched print setup.
#include <QPageLayout>
#include <QString>
#include <optional>

class Paper {
public:
    // The paper of a name ("a4", "letter"; case and surrounding blanks ignored).
    static std::optional<QPageLayout> Named(const QString& name);
    // The paper of the locale: Letter where the locale measures in inches, else A4.
    static QPageLayout OfLocale();
};
