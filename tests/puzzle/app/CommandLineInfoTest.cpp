/*
 * Feeds command-line tails to CommandLineInfo::Parse and compares the two switch flags, OleStart
 * and the file name with a table of expected results. The parameterised test runs once per row of
 * kCases, so a further tail is covered by adding a row. A separate test checks TailOf, which
 * builds such a tail from a list of arguments.
 */
#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* tail;
    bool embedding;
    bool automation;
    const char* fileName;
};

// Names the case by its command-line tail in test listings.
void PrintTo(const Case& c, std::ostream* os) { *os << '[' << c.tail << ']'; }

// A recognised switch leaves the file name empty, even when a path follows it; otherwise the tail
// is trimmed, loses its surrounding quotes and is taken whole as the path, spaces included.
const Case kCases[] = {
    {"", false, false, ""},
    {"   ", false, false, ""},
    {"/Embedding", true, false, ""},
    {"-Embedding", true, false, ""},
    {"-Automation", false, true, ""},
    {"/Automation /Embedding", true, true, ""},
    {"/Embedding some.pzl", true, false, ""},
    // Case-sensitive: not an OLE start, so the whole tail is a path.
    {"/embedding", false, false, "/embedding"},
    {"-EMBEDDING", false, false, "-EMBEDDING"},
    {"Embedding", false, false, "Embedding"},
    {"puzzle.pzl", false, false, "puzzle.pzl"},
    {"\"my puzzles/cats and dogs.pzl\"", false, false, "my puzzles/cats and dogs.pzl"},
    {"  \"spaced.xwd\"  ", false, false, "spaced.xwd"},
    {"my puzzles/cats and dogs.pzl", false, false, "my puzzles/cats and dogs.pzl"},
    // Other switches change nothing: they are part of the path.
    {"/p file.pzl", false, false, "/p file.pzl"},
    {"-dde", false, false, "-dde"},
    {"/home/Embedding", false, false, "/home/Embedding"},
};

class CommandLineCase : public ::testing::TestWithParam<Case> {};
} // namespace

TEST_P(CommandLineCase, Parses) {
    const Case& c = GetParam();
    const CommandLineInfo info = CommandLineInfo::Parse(QString::fromUtf8(c.tail));
    EXPECT_EQ(info.embedding, c.embedding);
    EXPECT_EQ(info.automation, c.automation);
    EXPECT_EQ(info.OleStart(), c.embedding || c.automation);
    EXPECT_EQ(info.fileName, QString::fromUtf8(c.fileName));
}

INSTANTIATE_TEST_SUITE_P(Tails, CommandLineCase, ::testing::ValuesIn(kCases));

TEST(CommandLineInfoTest, TheTailJoinsTheArguments) {
    // The arguments are joined by single spaces with no quotes added, which Parse can take back
    // since it keeps the spaces in a path.
    EXPECT_EQ(CommandLineInfo::TailOf({"cats and dogs.pzl"}), QStringLiteral("cats and dogs.pzl"));
    EXPECT_EQ(CommandLineInfo::TailOf({"-x", "a.pzl"}), QStringLiteral("-x a.pzl"));
    EXPECT_EQ(CommandLineInfo::Parse(CommandLineInfo::TailOf({"-Embedding"})).embedding, true);
}
