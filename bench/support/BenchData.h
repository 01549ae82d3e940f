#pragma once
// The pages the benchmarks paint: the two full pages of tests/fixtures/page (a 30 by 30 crossword
// with 90 boxes and their clues, a 30 by 30 word search with 39 words), found through a path the
// build passes in.
#include <QString>
#include <memory>

class CPageDocument;

namespace BenchData {
// tests/fixtures/page/NAME.
QString PagePath(const char* name);
// The folder tests/fixtures/FOLDER.
QString FixturesFolder(const char* folder);
// The document of tests/fixtures/page/NAME (.xwd or .pzl), read as the editor reads it.
std::unique_ptr<CPageDocument> OpenPage(const char* name);
} // namespace BenchData
