/*
 * Keeps one runner for the program, empty until set; without it RunProperties returns false and
 * leaves page as it was.
 */
#include "page/RunProperties.h"

namespace {
PropertiesRunner& Runner() {
    static PropertiesRunner runner;
    return runner;
}
} // namespace

void SetPropertiesRunner(PropertiesRunner runner) { Runner() = std::move(runner); }

bool HasPropertiesRunner() { return bool(Runner()); }

bool RunProperties(CPageDocument& doc, bool wizard, int& page) {
    if (!Runner())
        return false;
    return Runner()(doc, wizard, page);
}
