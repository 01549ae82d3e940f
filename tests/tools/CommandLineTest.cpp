// The command line itself: help texts, usage errors, exit statuses, running without a display.
#include "ToolProcess.h"

#include <QDir>

namespace {
// One call for help: the arguments, how the output must begin and a text that must appear
// somewhere in it.
struct HelpCase {
    QStringList args;
    const char* usage; // the first line starts with this
    const char* mentions;
};
// Googletest finds this by the argument's type, so it stays in the same namespace as HelpCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.args.join(' ').toStdString();
}
} // namespace

class HelpTest : public ToolTest, public ::testing::WithParamInterface<HelpCase> {};

// Help that was asked for is a success: status 0, the text on standard output and nothing on
// standard error.
TEST_P(HelpTest, PrintsUsageOnStandardOutput) {
    const HelpCase& c = GetParam();
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.Out().startsWith(QLatin1String(c.usage))) << run.out.toStdString();
    EXPECT_TRUE(run.Out().contains(QLatin1String(c.mentions))) << run.out.toStdString();
}

// No name generator is given, so the cases are numbered from 0 in the order of this list; adding
// one in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Tool, HelpTest,
    ::testing::Values(HelpCase{{"--help"}, "Usage: puzzletool COMMAND", "Exit status:"},
                      HelpCase{{"-h"}, "Usage: puzzletool COMMAND", "render"},
                      HelpCase{{"wordsearch", "--help"}, "Usage: puzzletool wordsearch", "--reverse L"},
                      HelpCase{{"crossword", "-h"}, "Usage: puzzletool crossword", "COL,ROW,LENGTH"},
                      HelpCase{{"generate", "--help"}, "Usage: puzzletool generate", "--drop-unplaced"},
                      HelpCase{{"info", "--help"}, "Usage: puzzletool info", "\"clueLines\""},
                      HelpCase{{"render", "--help"}, "Usage: puzzletool render", "--dpi N"}));

namespace {
// One wrong command line. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores; says is a part of the expected error message.
struct UsageCase {
    const char* name;
    QStringList args;
    const char* says;
};
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace

class UsageErrorTest : public ToolTest, public ::testing::WithParamInterface<UsageCase> {};

// A wrong command line must be refused before anything is produced: the message goes to standard
// error, standard output stays empty and no file appears.
TEST_P(UsageErrorTest, ExitsOneWithOneLineAndWritesNothing) {
    const UsageCase& c = GetParam();
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // Only files count here; a folder inside dir_ would not fail the check.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty(QDir::Files)) << "a file was written";
}

// No case creates the files it names, so a.pzl in the render cases is just a name. The expected
// messages are about the arguments and not about a missing input, so the tool has to check its
// arguments before it opens anything. A case whose input is opened first would fail here with
// another message.
INSTANTIATE_TEST_SUITE_P(
    Tool, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given"},
        UsageCase{"UnknownCommand", {"maze"}, "unknown command \"maze\""},
        UsageCase{"NoOutput", {"wordsearch", "cat"}, "needs an output file"},
        UsageCase{
            "UnknownOption", {"wordsearch", "-o", "a.pzl", "--colour", "red"}, "unknown option --colour"},
        UsageCase{"MissingValue", {"wordsearch", "-o", "a.pzl", "--size"}, "--size needs a value"},
        UsageCase{"OptionTwice",
                  {"wordsearch", "-o", "a.pzl", "--down", "none", "--down", "many"},
                  "--down is given more than once"},
        UsageCase{"BadSize", {"wordsearch", "-o", "a.pzl", "--size", "ten"}, "is not WIDTHxHEIGHT"},
        UsageCase{"BadLevel", {"wordsearch", "-o", "a.pzl", "--diag", "lots"}, "none, some, many"},
        UsageCase{"BadRedo", {"wordsearch", "-o", "a.pzl", "--redo", "x"}, "not a whole number"},
        UsageCase{"WrongExtension", {"wordsearch", "-o", "a.xwd"}, "written to a .pzl file"},
        UsageCase{"ShortBox", {"crossword", "-o", "a.xwd", "--box", "1,1,3"}, "give COL,ROW,LENGTH"},
        UsageCase{"BadDirection", {"crossword", "-o", "a.xwd", "--box", "1,1,3,sideways"}, "across or down"},
        UsageCase{
            "TooManyFields", {"crossword", "-o", "a.xwd", "--box", "1,1,3,across,a,b,c"}, "too many fields"},
        UsageCase{"StrayArgument", {"crossword", "-o", "a.xwd", "1,1,3,across"}, "unexpected argument"},
        UsageCase{"NoWordList", {"generate", "-o", "a.qg3"}, "exactly one word list"},
        UsageCase{"InfoTwoFiles", {"info", "a.pzl", "b.pzl"}, "exactly one file"},
        UsageCase{"RenderFormat", {"render", "a.pzl", "-o", "a.tif"}, ".png, .pdf, .svg, .bmp, .wmf or .emf"},
        UsageCase{"RenderKeyInPicture", {"render", "a.pzl", "-o", "a.png", "--key"}, "use --key-only"},
        UsageCase{"RenderSeveralPictures",
                  {"render", "a.pzl", "b.xwd", "-o", "a.svg"},
                  "several files go into one PDF"},
        UsageCase{"RenderPaper", {"render", "a.pzl", "-o", "a.pdf", "--paper", "a5"}, "a4 or letter"},
        UsageCase{"RenderLayout", {"render", "a.qg3", "-o", "a.pdf", "--layout", "three"}, "one or two"},
        UsageCase{"RenderLayoutOfAPage", {"render", "a.xwd", "-o", "a.pdf", "--layout", "two"}, "(.qg3)"},
        UsageCase{
            "ExportTarget", {"export", "a.qg3", "-o", "a.pzl"}, "a .qg3 is exported as .xwd, .ipuz or .puz"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// The runs build on each other: wordsearch writes the a.pzl that render then reads, so their order
// matters.
TEST_F(ToolTest, VersionAndNoDisplayNeeded) {
    // Without any platform chosen and without a display the tool still makes and paints pages.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test program's main sets QT_QPA_PLATFORM to offscreen when it is empty, and the tool
    // would inherit that. Removing it from this copy makes the tool find a platform by itself,
    // while the test program's own environment stays as it is.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The 11 characters are the name and the blank after it; the version that follows is not
    // compared, so a new one does not break the test.
    EXPECT_EQ(Run({"--version"}, env).Out().left(11), QStringLiteral("puzzletool "));
    EXPECT_EQ(Run({"wordsearch", "-o", "a.pzl", "cat"}, env).exitCode, 0);
    const ToolRun render = Run({"render", "a.pzl", "-o", "a.png"}, env);
    EXPECT_EQ(render.exitCode, 0) << render.err.toStdString();
    // A warning on standard error fails the test even when the picture was painted and the status
    // is 0.
    EXPECT_TRUE(render.err.isEmpty()) << render.err.toStdString();
    EXPECT_TRUE(Exists("a.png"));
}
