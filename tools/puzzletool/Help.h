#pragma once
// The --help texts of the tool and of each subcommand.
#include <QString>

namespace Help {
QString Main();
QString WordSearch();
QString Crossword();
QString Generate();
QString Info();
QString Render();
QString Export();
QString Import();
} // namespace Help
