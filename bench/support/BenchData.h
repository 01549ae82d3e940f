#pragma once
// The inputs of the benchmarks: the word lists of bench/data and the two full pages of
// tests/fixtures/page (a 30 by 30 crossword with 90 boxes and their clues, a 30 by 30 word search
// with 39 words), found through paths the build passes in.
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class CPageDocument;

namespace BenchData {
// The words of bench/data/NAME, one a line; aborts the program when the file is missing.
QList<QByteArray> WordList(const char* name);
// tests/fixtures/page/NAME.
QString PagePath(const char* name);
// The document of tests/fixtures/page/NAME (.xwd or .pzl), read as the editor reads it.
std::unique_ptr<CPageDocument> OpenPage(const char* name);
} // namespace BenchData
