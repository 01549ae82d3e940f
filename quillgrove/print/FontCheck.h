#pragma once
// The font check of the font window: every printer font is looked for among the screen fonts (exact
// names, upper and lower case distinct); a printer font found there is offered. After each
// comparison 'step' is told how far the check has got and may stop it by returning false.
#include <QStringList>

#include <functional>
#include <optional>

class FontCheck {
public:
    // progress runs from 1 to printer count x screen count: (i + 1) x (j + 1) after comparing
    // printer font i with screen font j, where a match ends the scan for that printer font.
    using Step = std::function<bool(long long progress)>;

    // The matching names in printer order, or nothing when 'step' stopped the check.
    static std::optional<QStringList> Match(const QStringList& printerFonts, const QStringList& screenFonts,
                                            const Step& step);
};
