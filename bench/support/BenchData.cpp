/*
 * Turns fixture names into paths under a folder fixed at compile time, and opens page files as
 * documents the caller owns.
 */
#include "BenchData.h"

#include "crossword/CXWordDoc.h"
#include "wordsearch/CPuzzleDoc.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(2);
}
} // namespace

namespace BenchData {

QString PagePath(const char* name) {
    return QStringLiteral(BENCH_FIXTURES_DIR "/page/%1").arg(QLatin1String(name));
}

QString FixturesFolder(const char* folder) {
    return QStringLiteral(BENCH_FIXTURES_DIR "/%1").arg(QLatin1String(folder));
}

std::unique_ptr<CPageDocument> OpenPage(const char* name) {
    const QString path = PagePath(name);
    std::unique_ptr<CPageDocument> doc;
    // The match is case-sensitive, and a name with another ending is read as a word search.
    if (path.endsWith(QLatin1String(".xwd")))
        doc = std::make_unique<CXWordDoc>();
    else
        doc = std::make_unique<CPuzzleDoc>();
    // A failed read ends the program with status 2, so callers use the pointer without a null
    // check.
    if (!doc->OnOpenDocument(path))
        Fail(QStringLiteral("%1: cannot be read").arg(path));
    return doc;
}

} // namespace BenchData
