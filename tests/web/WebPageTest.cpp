// The web pages of puzzles: what the file holds (its size, its policy, no answers where there must be
// none, every document text escaped), an HTML5 validator's verdict, and the pages solved in a real
// browser (Debian's chromium, headless, driven by the npm package puppeteer-core with real key,
// mouse and touch events): the full crossword typed in, a wrong letter checked, every word of the
// full word search dragged, the progress found again after a reload, hostile text shown as text with
// nothing run, and the printed page (with and without scripting) holding every clue.
#include "NpmModules.h"
#include "RequiredTool.h"

#include "../puzzle/exchange/ExchangeTestSupport.h"
#include "framework/CompoundFile.h"
#include "puzzle/ScriptedPrompter.h"
#include "web/WebPage.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#ifndef WEB_BROWSER_CASES
// The build can define this as 0 to skip the browser cases. It is tested in an ordinary if, not by
// the preprocessor, so it needs a value and the skipped test bodies are still compiled.
#define WEB_BROWSER_CASES 1
#endif
// The cases that run node (the validator, the browser) are left to the normal build.
#define SKIP_UNLESS_BROWSING()                                                                               \
    if (!WEB_BROWSER_CASES)                                                                                  \
    GTEST_SKIP() << "the browser runs in the normal build only"

namespace {
// The three paths come from macros of the build. They must be string literals, since two of them
// are joined to the text that follows at compile time.
const QString kFixtures = QStringLiteral(TEST_FIXTURES_DIR);
const QString kScripts = QStringLiteral(TEST_SOURCE_ROOT "/tests/web");
const QString kModules = QStringLiteral(TEST_BINARY_ROOT "/npm/web-pages");
// Versions that run on Debian 12's nodejs.
const QStringList kPackages{"puppeteer-core@23.11.1", "html-validate@8.29.0"};
// The same text as the title in both hostile documents below, and what the browser script is given
// to look for; a change here has to be made there too.
const QString kHostile = QStringLiteral("<img src=x onerror=alert(1)>");

// Loads a fixture into a new document. Both checks are EXPECTs, so a failed read is reported but a
// document is still returned and callers may use the pointer without testing it. The prompter
// lives only while the file is read.
template <class Doc> std::unique_ptr<Doc> Open(const QString& name) {
    ScriptedPrompter prompter;
    auto doc = std::make_unique<Doc>();
    const CompoundFile::ReadResult file = CompoundFile::ReadContents(kFixtures + "/" + name);
    EXPECT_EQ(file.status, CompoundFile::ReadStatus::Ok) << name.toStdString();
    EXPECT_TRUE(doc->ReadContents(file.contents)) << name.toStdString();
    return doc;
}

// A grid 4 wide and 3 high: ABCD runs across the top, AEF goes down from its A and DGH down from
// its D in column 3. Each clue tries another way out of the page's text: a tag, the end of a
// script element, and quotes with an ampersand.
std::unique_ptr<CXWordDoc> HostileCrossword() {
    auto doc = std::make_unique<CXWordDoc>();
    MakeCrossword(*doc, 4, 3,
                  {{0, 0, 4, true, "<img src=x onerror=alert(1)>", "ABCD"},
                   {0, 0, 3, false, "</script><script>alert(2)</script>", "AEF"},
                   {3, 0, 3, false, "\"quoted\" & 'single' <b>bold</b>", "DGH"}},
                  "<img src=x onerror=alert(1)>");
    // A font name ends up in the style sheet, so this one tries to close the CSS string, the rule
    // and then the style element.
    doc->Page().cluefont.SetFaceName("\"}</style><b>x</b>");
    return doc;
}

// The same attack on the word list and the title of a word search. The first word has 28
// characters, and a width of 30 leaves it room in a row; the size has to be set before PlaceWords
// lays the words out.
std::unique_ptr<CPuzzleDoc> HostileWordSearch() {
    ScriptedPrompter prompter;
    auto doc = std::make_unique<CPuzzleDoc>();
    doc->OnNewDocument(false);
    doc->SetWords({"<img src=x onerror=alert(1)>", "</script>", "CAT"});
    doc->Width = 30;
    doc->Height = 10;
    doc->Page().Title = "<img src=x onerror=alert(1)>";
    doc->PlaceWords();
    return doc;
}

// puzzletool export FILE -o OUT [more]; its exit code, with what it said on failure.
int Export(const QString& file, const QString& out, const QStringList& more = {}) {
    QProcess tool;
    // The extra options go after the fixed arguments, so callers pass only what differs, such as
    // --no-answers.
    tool.start(QStringLiteral(PUZZLETOOL_PATH), QStringList{"export", file, "-o", out} + more);
    tool.waitForFinished(60000);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.exitCode();
}

// Empty when the file cannot be opened, which then fails the callers' checks for the start of a
// page.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as a failure, not only a file that cannot be opened.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The page's text without its embedded fonts, whose base64 could hold any three letters.
QString WithoutFonts(const QByteArray& html) {
    QString text = QString::fromUtf8(html);
    // Only the encoded bytes are removed. The "data:" in front of them stays, and the search for
    // url() with any other source depends on that.
    text.remove(QRegularExpression(QStringLiteral("base64,[A-Za-z0-9+/=]+")));
    return text;
}

QJsonObject PageData(const QByteArray& html) {
    const QString text = QString::fromUtf8(html);
    const qsizetype start = text.indexOf(QStringLiteral("<script type=\"application/json\" id=\"data\">"));
    const qsizetype open = text.indexOf('>', start) + 1;
    const qsizetype end = text.indexOf(QStringLiteral("</script>"), open);
    return QJsonDocument::fromJson(text.mid(open, end - open).toUtf8()).object();
}

// The answer boxes of a crossword as the browser script types them.
QJsonArray Answers(const CXWordDoc& doc) {
    // The answers are read from the letters of the grid, square by square along each word. For
    // DGH, down from column 3 and row 0, these are the squares (3,0), (3,1) and (3,2).
    const WebPuzzle p = WebPuzzle::FromCrossword(doc);
    QJsonArray out;
    for (size_t i = 0; i < p.words.size(); ++i) {
        const WebPuzzle::Word& w = p.words[i];
        QString answer;
        for (int k = 0; k < w.length; ++k)
            answer += p.letters[p.Index(w.across ? w.column + k : w.column, w.across ? w.row : w.row + k)];
        // "w" is the word's index in the WebPuzzle. The clue has its runs of white space reduced
        // to single spaces and its ends trimmed.
        out.append(QJsonObject{
            {"w", int(i)}, {"answer", answer}, {"across", w.across}, {"clue", w.text.simplified()}});
    }
    return out;
}

// Where each placed word lies, for the script that drags over them. Words without a place are left
// out, but "w" still counts them, so the numbers can have gaps and must not be replaced by
// positions in this list.
QJsonArray Placements(const CPuzzleDoc& doc) {
    const WebPuzzle p = WebPuzzle::FromWordSearch(doc);
    QJsonArray out;
    for (size_t i = 0; i < p.words.size(); ++i) {
        const WebPuzzle::Word& w = p.words[i];
        if (w.placed)
            out.append(QJsonObject{
                {"w", int(i)}, {"x", w.column}, {"y", w.row}, {"dx", w.dx}, {"dy", w.dy}, {"len", w.length}});
    }
    return out;
}

// Gives each test a folder for its pages and runs the node scripts on them. A script reports
// through a JSON object on its standard output, whose "failures" list ExpectNoFailures turns into
// test failures.
class WebPageTest : public testing::Test {
protected:
    // WEB_PAGES_KEEP=1 keeps the pages and what the browser printed, for looking at them.
    void SetUp() override {
        // Any value keeps the folder, even 0 or an empty one, because only the presence of the
        // variable is tested.
        if (qEnvironmentVariableIsSet("WEB_PAGES_KEEP")) {
            dir_.setAutoRemove(false);
            std::printf("pages in %s\n", qPrintable(dir_.path()));
        }
    }

    // Returns the path even when the write failed, which is reported here. Pages used together
    // need different names, as a second save under the same name replaces the first.
    QString Save(const QString& name, const QByteArray& html) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(Write(path, html));
        return path;
    }

    // Runs a node script of tests/web with args; its standard output as JSON.
    QJsonObject Node(const QString& script, const QJsonObject& args, int timeoutMs = 120000) {
        // InstallNpmPackages checks for node and npm itself, each failure naming its package.
        if (const testing::AssertionResult have = HaveTool("chromium", "chromium"); !have)
            return QJsonObject{{"failures", QJsonArray{QString::fromUtf8(have.message())}}};
        // Like a missing browser, a failed install comes back as an entry in "failures", so a
        // caller that checks the list fails with the reason instead of going on without a result.
        if (!InstallNpmPackages(kModules, kPackages))
            return QJsonObject{{"failures", QJsonArray{"the npm packages could not be installed"}}};
        // The arguments go through a file because a full puzzle's words and clues make a long
        // text. Each call overwrites it, so the scripts of one test run one after another.
        const QString argsPath = dir_.filePath(QStringLiteral("args.json"));
        Write(argsPath, QJsonDocument(args).toJson());
        QProcess node;
        node.start("node", {kScripts + "/" + script, kModules, argsPath});
        // QProcess collects both output channels while it waits, so a script that prints a lot is
        // not held up by a full pipe. After a timeout the process is killed, and what it had
        // printed is still read for the messages below.
        const bool finished = node.waitForFinished(timeoutMs);
        if (!finished)
            node.kill();
        const QByteArray out = node.readAllStandardOutput();
        const QByteArray err = node.readAllStandardError();
        EXPECT_TRUE(finished) << script.toStdString() << " took too long";
        EXPECT_EQ(node.exitCode(), 0) << err.toStdString();
        // Output that is not a JSON object gives an empty one, which fails the next check. A
        // script therefore has to print an object with something in it even when all went well.
        const QJsonObject result = QJsonDocument::fromJson(out).object();
        EXPECT_FALSE(result.isEmpty()) << out.toStdString() << err.toStdString();
        return result;
    }

    // An object without "failures" counts as no failures; Node has already reported an empty
    // result by then.
    static void ExpectNoFailures(const QJsonObject& result) {
        for (const QJsonValue f : result["failures"].toArray())
            ADD_FAILURE() << f.toString().toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(WebPageTest, FullCrosswordIsOneSmallFileThatAsksForNothing) {
    const auto doc = Open<CXWordDoc>(QStringLiteral("page/full30.xwd"));
    const QByteArray html = WebPage::Html(*doc, true);
    // The limit is 153,600 bytes, with the embedded fonts counted in.
    EXPECT_LT(html.size(), 150 * 1024);
    const QString text = QString::fromUtf8(html);
    // Nothing from anywhere: no address, no source but the page's own data.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(src|href|action)\\s*="))))
        << "a reference";
    // Matches url( only when "data:" does not follow at once, so the embedded fonts pass and any
    // other address fails.
    EXPECT_FALSE(WithoutFonts(html).contains(QRegularExpression(QStringLiteral("url\\((?!data:)"))));
    // The policy forbids everything by default and lets a script run only if its hash is listed.
    // The hash has to be worked out from the very text of the script written to the page, or the
    // browser would refuse to run it.
    EXPECT_TRUE(text.contains(QStringLiteral("default-src 'none'; script-src 'sha256-")));
    // Every clue of the document is in the markup, for a reader without scripting.
    for (const QJsonValue w : Answers(*doc))
        EXPECT_TRUE(text.contains(WebPage::Escaped(w["clue"].toString())))
            << w["clue"].toString().toStdString();
}

TEST_F(WebPageTest, WithoutAnswersNoAnswerIsAnywhereInTheFile) {
    const auto crossword = Open<CXWordDoc>(QStringLiteral("page/full30.xwd"));
    CXWordDoc pets;
    MakePets(pets);
    // Both a full-size file and a small puzzle made in code are checked, each as a pair of pages
    // from the same document.
    for (const CXWordDoc* doc : {crossword.get(), &pets}) {
        const QJsonArray answers = Answers(*doc);
        const QByteArray with = WebPage::Html(*doc, true);
        const QByteArray without = WebPage::Html(*doc, false);
        EXPECT_TRUE(PageData(with).contains("solution"));
        EXPECT_FALSE(PageData(without).contains("solution"));
        // Looked for in the whole file, so the page without answers may not mention the check
        // command in its script or styles either.
        EXPECT_FALSE(without.contains("check-letter"));
        EXPECT_EQ(PageData(with)["key"], PageData(without)["key"]) << "one puzzle, one key";
        for (const QJsonValue a : answers) {
            SCOPED_TRACE(a["answer"].toString().toStdString());
            // The solution is kept row by row: an Across answer is one piece of it.
            if (a["across"].toBool()) {
                // Shows that the search does find an answer where there is one, so the absence
                // tested below means something. A Down answer such as AEF has its letters in three
                // different rows and would not be found as one piece.
                EXPECT_TRUE(WithoutFonts(with).contains(a["answer"].toString()));
            }
            // Checked for both directions and over all of the text but the fonts. The match is
            // case-sensitive, so a fixture whose clue or title held an answer in capitals would
            // fail here too.
            EXPECT_FALSE(WithoutFonts(without).contains(a["answer"].toString()));
        }
    }
    const auto search = Open<CPuzzleDoc>(QStringLiteral("page/full30.pzl"));
    for (const QJsonValue w : PageData(WebPage::Html(*search, false))["words"].toArray())
        EXPECT_FALSE(w.toObject().contains("p")) << "a word's place";
    // Counted from the document, not the page: all 39 words do have a place, so the missing "p"
    // above is not due to words that were never placed.
    EXPECT_EQ(Placements(*search).size(), 39);
}

TEST_F(WebPageTest, ToolWritesEveryKindOfFileAsAPage) {
    struct Case {
        const char* file;
        const char* kind;
        int words;
    };
    const Case cases[] = {{"quillgrove/zoo.qg3", "crossword", 10},
                          {"page/full30.xwd", "crossword", 90},
                          {"page/full30.pzl", "wordsearch", 39}};
    // Every pass writes the same page.html, so an export has to replace what the pass before it
    // left.
    for (const Case& c : cases) {
        for (const bool answers : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (answers ? "" : " --no-answers"));
            const QString out = dir_.filePath(QStringLiteral("page.html"));
            ASSERT_EQ(Export(kFixtures + "/" + c.file, out,
                             answers ? QStringList{} : QStringList{QStringLiteral("--no-answers")}),
                      0);
            const QByteArray html = ReadAll(out);
            EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
            const QJsonObject data = PageData(html);
            EXPECT_EQ(data["kind"].toString(), QLatin1String(c.kind));
            EXPECT_EQ(data["words"].toArray().size(), c.words);
            if (QLatin1String(c.kind) == QLatin1String("crossword")) {
                EXPECT_EQ(data.contains("solution"), answers);
            } else {
                // A word search has no "solution"; its answers are the places kept with the words,
                // so "p" is what --no-answers must take away.
                EXPECT_EQ(data["words"].toArray().first().toObject().contains("p"), answers);
            }
        }
    }
    // The generator's words where its builder placed them, with their descriptions as clues.
    const QString zoo = dir_.filePath(QStringLiteral("zoo.html"));
    // Without the option the page has its answers. The solution begins with the top row, so
    // DOLPHIN at its start means that the word lies across from the top left square.
    ASSERT_EQ(Export(kFixtures + "/quillgrove/zoo.qg3", zoo), 0);
    const QByteArray html = ReadAll(zoo);
    EXPECT_TRUE(html.contains("Clever sea mammal"));
    EXPECT_TRUE(PageData(html)["solution"].toString().startsWith(QStringLiteral("DOLPHIN")));
}

TEST_F(WebPageTest, DocumentTextIsEscapedEverywhere) {
    const auto crossword = HostileCrossword();
    const auto search = HostileWordSearch();
    // Both pages are made with answers, so the hostile words and clues reach the data element as
    // well as the markup.
    for (const QByteArray& html : {WebPage::Html(*crossword, true), WebPage::Html(*search, true)}) {
        const QString text = QString::fromUtf8(html);
        EXPECT_FALSE(text.contains(QStringLiteral("<img"))) << "markup from the document";
        EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
        // One closing tag belongs to the JSON data and one to the page's code. A third would mean
        // that a clue or a word had ended its element early.
        EXPECT_EQ(text.count(QStringLiteral("</script>")), 2)
            << "only the page's own two script elements end";
        EXPECT_EQ(text.count(QStringLiteral("</style>")), 1) << "a font name ends the style element";
        // The title is written in two places, the heading and the title element, and has to be
        // escaped in both.
        EXPECT_TRUE(
            text.contains(QStringLiteral("<h1 class=\"title\">&lt;img src=x onerror=alert(1)&gt;</h1>")));
        EXPECT_TRUE(text.contains(QStringLiteral("<title>&lt;img src=x onerror=alert(1)&gt;</title>")));
    }
    // A clue is text, not a template for the numbers that follow it.
    CXWordDoc percent;
    // With chained QString::arg calls, a %1 inside the clue would be taken for the next number:
    // the length 4 would turn the clue into "Save 504 now" and be missing from the brackets.
    MakeCrossword(percent, 4, 1, {{0, 0, 4, true, "Save 50%1 now", "ABCD"}}, "Sale");
    EXPECT_TRUE(
        QString::fromUtf8(WebPage::Html(percent, true))
            .contains(QStringLiteral("Save 50%1 now <span class=\"len\" aria-hidden=\"true\">(4)</span>")));
    // The control character and the tab each become a space, which gives the two spaces after the
    // a.
    EXPECT_EQ(WebPage::Escaped(QStringLiteral("a\x01\tb&\"'")), QStringLiteral("a  b&amp;&quot;&#39;"));
    // The characters that could end the script element are written as JSON escapes, so a parser
    // still reads the same string. The bytes E2 80 A8 are U+2028, which older JavaScript takes as
    // the end of a line inside a string.
    EXPECT_EQ(WebPage::ScriptSafe("\"</script>&\xE2\x80\xA8\""),
              QByteArray("\"\\u003c/script\\u003e\\u0026\\u2028\""));
}

TEST_F(WebPageTest, ColoursReadOnTheirBackgrounds) {
    struct Case {
        const char* colour;
        QStringList backgrounds;
    };
    // Red reaches a contrast of only about 4.0 even on white, so it has to change, and one result
    // must suit both of its backgrounds. #202020 on black can only gain contrast by becoming
    // lighter.
    const Case cases[] = {
        {"#ff0000", {"#ffffc0", "#ffe27a"}}, // the default letters on the default squares
        {"#c0c0c0", {"#ffffff"}},
        {"#202020", {"#000000"}}, // a dark page: lighter
        {"#000000", {"#ffffff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const QString readable = WebPage::Readable(QString::fromLatin1(c.colour), c.backgrounds);
        for (const QString& b : c.backgrounds)
            EXPECT_GE(WebPage::Contrast(readable, b), 4.5)
                << readable.toStdString() << " on " << b.toStdString();
    }
    // Black on white has a contrast of 21, so a colour that already reads well must come back
    // unchanged.
    EXPECT_EQ(WebPage::Readable(QStringLiteral("#000000"), {QStringLiteral("#ffffff")}),
              QStringLiteral("#000000"));
}

TEST_F(WebPageTest, PagesAreValidHtml5) {
    SKIP_UNLESS_BROWSING();
    const auto crossword = Open<CXWordDoc>(QStringLiteral("page/full30.xwd"));
    const auto search = Open<CPuzzleDoc>(QStringLiteral("page/full30.pzl"));
    // The last entry is only a path; the export below writes that file, so it has to stay last in
    // the list and the export has to come before the validator runs.
    const QJsonArray pages{Save("crossword.html", WebPage::Html(*crossword, true)),
                           Save("crossword-blank.html", WebPage::Html(*crossword, false)),
                           Save("search.html", WebPage::Html(*search, true)),
                           Save("hostile-crossword.html", WebPage::Html(*HostileCrossword(), true)),
                           Save("hostile-search.html", WebPage::Html(*HostileWordSearch(), true)),
                           dir_.filePath(QStringLiteral("zoo.html"))};
    ASSERT_EQ(Export(kFixtures + "/quillgrove/zoo.qg3", pages.last().toString()), 0);
    ExpectNoFailures(Node(QStringLiteral("validate.mjs"), QJsonObject{{"pages", pages}}));
}

TEST_F(WebPageTest, BrowserSolvesTheFullCrosswordAndKeepsTheLetters) {
    SKIP_UNLESS_BROWSING();
    const auto doc = Open<CXWordDoc>(QStringLiteral("page/full30.xwd"));
    // The page is made with answers because it has to judge the letters. The words typed come from
    // the document, so the page's own data is tested against another source.
    const QJsonObject result = Node(QStringLiteral("browser.mjs"),
                                    QJsonObject{{"scenario", "crossword"},
                                                {"page", Save("crossword.html", WebPage::Html(*doc, true))},
                                                {"words", Answers(*doc)}});
    ExpectNoFailures(result);
    // The script hands back the message the page showed at the end, which has to say both complete
    // and correct.
    EXPECT_EQ(result["completed"].toString(),
              QStringLiteral("Congratulations! The crossword is complete and correct."));
}

TEST_F(WebPageTest, BrowserFindsEveryWordOfTheFullWordSearch) {
    SKIP_UNLESS_BROWSING();
    const auto doc = Open<CPuzzleDoc>(QStringLiteral("page/full30.pzl"));
    // The script gets the start, direction and length of each word from the document and drags
    // over them, so a page that drew a word elsewhere would not count it as found.
    const QJsonObject result = Node(QStringLiteral("browser.mjs"),
                                    QJsonObject{{"scenario", "wordsearch"},
                                                {"page", Save("search.html", WebPage::Html(*doc, true))},
                                                {"words", Placements(*doc)}});
    ExpectNoFailures(result);
    EXPECT_EQ(result["completed"].toString(), QStringLiteral("All 39 words found. Well done!"));
}

TEST_F(WebPageTest, BrowserShowsHostileTextAndRunsNothing) {
    SKIP_UNLESS_BROWSING();
    // Pages with answers, so that the hostile text is in the data the page's script reads as well
    // as in the markup.
    const QJsonArray pages{Save("hostile-crossword.html", WebPage::Html(*HostileCrossword(), true)),
                           Save("hostile-search.html", WebPage::Html(*HostileWordSearch(), true))};
    // The script is given the text it should see on the pages, so text that was dropped instead of
    // shown can be told from text that was escaped.
    ExpectNoFailures(Node(QStringLiteral("browser.mjs"),
                          QJsonObject{{"scenario", "hostile"}, {"pages", pages}, {"text", kHostile}}));
}

TEST_F(WebPageTest, PrintedPageHoldsEveryClueWithAndWithoutScripting) {
    SKIP_UNLESS_BROWSING();
    const auto doc = Open<CXWordDoc>(QStringLiteral("page/full30.xwd"));
    QJsonArray clues;
    // Only the clue text is passed on; the page is made without answers and none are needed to
    // print it.
    for (const QJsonValue w : Answers(*doc))
        clues.append(w["clue"]);
    // "squares" is the full width times height of the grid, so squares that belong to no word are
    // counted too.
    ExpectNoFailures(Node(QStringLiteral("browser.mjs"),
                          QJsonObject{{"scenario", "print"},
                                      {"page", Save("crossword.html", WebPage::Html(*doc, false))},
                                      {"pdf", dir_.filePath(QStringLiteral("printed"))},
                                      {"clues", clues},
                                      {"squares", doc->Grid().XSize * doc->Grid().YSize}}));
}

} // namespace
