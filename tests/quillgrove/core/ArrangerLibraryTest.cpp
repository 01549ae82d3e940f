// The arranger against the layout library that people would otherwise use, the npm package
// crossword-layout-generator, run by Debian's nodejs on the same word lists: the arranged order
// never places fewer words than the library or than the typed order.
#include "OrderTestSupport.h"
#include "core/Arranger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>

namespace {

// One word list a line on standard input; prints, a line each, how many words the library places.
const char* const CountScript = R"(
const library = require(process.argv[2]);
console.log = () => {}; // the library logs its scoring of every word
const counts = [];
for (const line of require('fs').readFileSync(0, 'utf8').split('\n')) {
  const words = line.split(/\s+/).filter(w => w.length > 0);
  if (words.length === 0) continue;
  const layout = library.generateLayout(words.map(w => ({clue: '', answer: w})));
  counts.push(layout.result.filter(r => r.orientation !== 'none').length);
}
process.stdout.write(counts.join('\n') + '\n');
)";

// The package, installed into the build tree at the first run.
QString InstalledLibrary(const QString& npm) {
    const QString dir = QStringLiteral(TEST_BINARY_ROOT "/npm/crossword-layout-generator");
    const QString module = dir + QStringLiteral("/node_modules/crossword-layout-generator");
    // The package's own package.json marks a finished installation, so later runs return here
    // without starting npm.
    if (QFile::exists(module + QStringLiteral("/package.json")))
        return module;
    QDir().mkpath(dir);
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The cache is kept beside the package in the build tree, away from the user's own npm cache.
    env.insert(QStringLiteral("npm_config_cache"), dir + QStringLiteral("/cache"));
    env.insert(QStringLiteral("npm_config_update_notifier"), QStringLiteral("false"));
    install.setProcessEnvironment(env);
    install.start(npm, {"install", "--no-save", "--no-audit", "--no-fund", "--prefix", dir,
                        "crossword-layout-generator"});
    // Waits up to five minutes. The exit code is read only once the process has finished in time.
    if (!install.waitForFinished(300000) || install.exitCode() != 0) {
        ADD_FAILURE() << "npm install crossword-layout-generator failed: "
                      << install.readAllStandardError().toStdString();
        // ASSERT macros need a void function, so the failure is added by hand. The empty path then
        // fails the caller's check for package.json, which ends the test.
        return {};
    }
    return module;
}

// All lists go through a single node process, one line each, and the counts come back in the same
// order. Position is the only link between a list and its count.
TEST(ArrangerLibrary, PlacesAtLeastAsManyWordsAsCrosswordLayoutGenerator) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node not found: install the Debian package nodejs (./run does)";
    const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
    ASSERT_FALSE(npm.isEmpty()) << "npm not found: install the Debian package npm (./run does)";
    const QString module = InstalledLibrary(npm);
    ASSERT_TRUE(QFile::exists(module + QStringLiteral("/package.json")));
    const QString script = QStringLiteral(TEST_BINARY_ROOT "/npm/count.js");
    {
        // The inner block destroys the file object, which flushes and closes it before node reads
        // the script.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(CountScript);
    }

    struct List {
        QString name;
        QStringList words;
    };
    std::vector<List> lists = {
        {"builder-30", ReadWordList(QStringLiteral("builder-30.txt"))},
        {"wordsearch-20", ReadWordList(QStringLiteral("wordsearch-20.txt"))},
        {"wordsearch-40, last 30", ReadWordList(QStringLiteral("wordsearch-40.txt")).mid(10)},
        {"hard-30", HardThirty()},
    };
    // The fixed seed draws the same pool lists on every run, so a failure can be repeated.
    TestRandom rng(1701);
    for (int k = 0; k < 12; ++k)
        lists.push_back({QStringLiteral("pool %1").arg(k), rng.Draw(12 + rng.Below(19))});
    QByteArray input;
    for (const List& list : lists) {
        // The script skips blank lines, so an empty list would produce no count and shift the
        // counts of all lists after it.
        ASSERT_FALSE(list.words.isEmpty()) << list.name.toStdString();
        // The script splits a line at white space, so a word containing a space would be counted
        // as two.
        input += list.words.join(QLatin1Char(' ')).toLatin1() + '\n';
    }

    QProcess run;
    // Node sees its own path and the script as the first two arguments, so module arrives as
    // process.argv[2].
    run.start(node, {script, module});
    ASSERT_TRUE(run.waitForStarted());
    run.write(input);
    // The script reads standard input to its end before doing anything. With the channel left open
    // it would wait until the time limit.
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // Trimming removes the final newline, which would otherwise split off an extra empty entry.
    const QList<QByteArray> counts = run.readAllStandardOutput().trimmed().split('\n');
    // Stops here on a mismatch, because the loop below indexes counts by list number.
    ASSERT_EQ(counts.size(), qsizetype(lists.size()));

    int typedTotal = 0, libraryTotal = 0, arrangedTotal = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const List& list = lists[i];
        SCOPED_TRACE(list.name.toStdString());
        ArrangerOptions options;
        options.budgetMs = 0; // the count of candidates ends the search, whatever the machine
        const int arranged = Arranger(list.words, options).Run().score.placed;
        // Evaluate builds the words once in the order they were typed, without a search, which
        // gives the baseline.
        const int typed = Arranger::Evaluate(list.words, WordOrder::Identity(int(list.words.size()))).placed;
        const int library = counts[qsizetype(i)].toInt();
        EXPECT_GE(arranged, library);
        EXPECT_GE(arranged, typed);
        typedTotal += typed;
        libraryTotal += library;
        arrangedTotal += arranged;
        // This list is known to separate the two: the library leaves five of its 30 words out, the
        // arranger none.
        if (list.name == QLatin1String("hard-30")) {
            EXPECT_EQ(library, 25);
            EXPECT_EQ(arranged, 30);
        }
    }
    // The totals go into the test report as properties and are not checked; only the comparisons
    // per list decide the result.
    RecordProperty("typed", typedTotal);
    RecordProperty("library", libraryTotal);
    RecordProperty("arranged", arrangedTotal);
    std::cout << "words placed: typed order " << typedTotal << ", crossword-layout-generator " << libraryTotal
              << ", arranged " << arrangedTotal << '\n';
}

} // namespace
