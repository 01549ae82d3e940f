#pragma once
// The subcommands. Each takes its arguments (after its name), writes its result and returns the
// exit status; a refusal is thrown as a ToolError.
#include <QStringList>

namespace Commands {
int WordSearch(const QStringList& args);
int Crossword(const QStringList& args);
int Generate(const QStringList& args);
int Info(const QStringList& args);
int Render(const QStringList& args);
int Export(const QStringList& args);
int Import(const QStringList& args);
} // namespace Commands
