#pragma once
// The generator's data file for the tool: opened and built as quillgrove does on Open, described
// as JSON, and its built grid as text.
#include <QString>

class GeneratorState;
class JsonWriter;
class ToolHost;

namespace GeneratorInfo {
// Opens path into state through quillgrove's own Open (then the build); throws a bad-input
// ToolError "FILE: reason" when the file is refused or cannot be built.
void Open(const QString& command, const QString& path, GeneratorState& state, ToolHost& host);
// The keys of a generator file, after Open, into the current JSON object.
void Write(JsonWriter& j, const GeneratorState& state);
// Open and Write.
void Describe(JsonWriter& j, const QString& command, const QString& path);
// The used area of the built grid, one line a row, "." where no letter stands.
QString UsedAreaPicture(const GeneratorState& state);
} // namespace GeneratorInfo
