#include "print/FontCheck.h"

std::optional<QStringList> FontCheck::Match(const QStringList& printerFonts, const QStringList& screenFonts,
                                            const Step& step) {
    QStringList matches;
    for (qsizetype i = 0; i < printerFonts.size(); ++i) {
        for (qsizetype j = 0; j < screenFonts.size(); ++j) {
            const bool same = printerFonts[i] == screenFonts[j];
            if (same)
                matches << printerFonts[i];
            // After a match the scan of this printer font ends, so j counts as the last screen font.
            const qsizetype jj = same ? screenFonts.size() - 1 : j;
            if (step && !step(static_cast<long long>(i + 1) * static_cast<long long>(jj + 1)))
                return std::nullopt;
            if (same)
                break;
        }
    }
    return matches;
}
