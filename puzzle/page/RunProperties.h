#pragma once
// The one entry to the properties sheet and the wizard. The windows install the sheet; without one
// (headless use) nothing opens and nothing changes.
#include <functional>

class CPageDocument;

// Runs the sheet over doc: the LOCKED question, the pages on copies of the values, and on acceptance
// the values written back and the page active at closing written to page. Returns accepted.
using PropertiesRunner = std::function<bool(CPageDocument& doc, bool wizard, int& page)>;

void SetPropertiesRunner(PropertiesRunner runner);
bool HasPropertiesRunner();
bool RunProperties(CPageDocument& doc, bool wizard, int& page);
