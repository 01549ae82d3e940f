#pragma once
// The tool's entry: picks the subcommand, runs it and turns its refusal into one line on standard
// error and an exit status.
#include <QStringList>

namespace Tool {
// args without the program name; returns the exit status.
int Run(const QStringList& args);
} // namespace Tool
