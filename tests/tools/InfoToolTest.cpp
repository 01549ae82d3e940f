// puzzletool info on files it must refuse, and its JSON on awkward texts.
#include "ToolProcess.h"
#include "files/OddFiles.h"

#include "framework/Archive.h"
#include "framework/CompoundFile.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {
// The "Contents" of a fresh document made by the tool, for tests to damage.
QByteArray PlainStream(const QString& path) {
    // These are the bytes without the compound file around them. Tests can write them straight to
    // a file, since info opens a plain stream as well.
    return CompoundFile::ReadContents(path).contents;
}

// Bytes 0 to 3 hold the magic and bytes 4 to 7 the version as a 32-bit integer. Four bytes replace
// four, so everything after them keeps its offset. The stream is taken by value and the caller's
// copy stays as it was.
QByteArray WithVersion(QByteArray stream, int32_t version) {
    ArchiveWriter w;
    w.WriteInt32(version);
    stream.replace(4, 4, w.Data());
    return stream;
}

// A case gives either the bytes themselves or a function that damages a fresh document, with a
// null damage selecting the bytes. The text in says is the complete reason, since the test
// compares the whole message.
struct BadFile {
    const char* name;
    const char* file;
    QByteArray bytes; // empty: made from a fresh document by damage()
    QByteArray (*damage)(const QByteArray& fresh);
    const char* says;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

QByteArray BadMagic(const QByteArray& s) {
    return QByteArray("Junk") + s.mid(4);
}
// Versions 7 and 3 lie on either side of version 5, which still opens with a note, so the refusal
// is tested for files too new and too old.
QByteArray Version7(const QByteArray& s) {
    return WithVersion(s, 7);
}
QByteArray Version3(const QByteArray& s) {
    return WithVersion(s, 3);
}
// A tag is stored as a length byte followed by its letters, here 5 and "Width". Changing one
// letter leaves the length right and the rest of the stream in place, so the tag text alone is
// wrong.
QByteArray BadTag(const QByteArray& s) {
    QByteArray out = s;
    const qsizetype at = out.indexOf(QByteArray("\x05Width"));
    out[at + 1] = 'w';
    return out;
}
// Keeps the tag itself, one length byte and five letters, and cuts right behind it. The reader
// accepts the tag and then finds the data at an end where the title should follow.
QByteArray CutAfterTitle(const QByteArray& s) {
    return s.left(s.indexOf(QByteArray("\x05Title")) + 6);
}
QByteArray XwdVersion3(const QByteArray& s) {
    return WithVersion(s, 3);
}
QByteArray XwdBadTag(const QByteArray& s) {
    QByteArray out = s;
    out[out.indexOf(QByteArray("\x05xword")) + 1] = 'X';
    return out;
}
} // namespace

class InfoRefusalTest : public ToolTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // Makes one sound document of each type, as the case decides by its file suffix which one it
    // damages. If either cannot be made, the fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(Run({"wordsearch", "-o", "fresh.pzl"}).exitCode, 0);
        ASSERT_EQ(Run({"crossword", "-o", "fresh.xwd", "--box", "1,1,3,across,Clue,ABC"}).exitCode, 0);
    }
};

TEST_P(InfoRefusalTest, NamesTheFileAndTheReason) {
    const BadFile& c = GetParam();
    QByteArray bytes = c.bytes;
    if (c.damage) {
        // The damage functions look for tags of one file type, so the fresh document must have the
        // same type as the file to be written.
        const QString fresh = QString::fromLatin1(c.file).endsWith(".xwd") ? "fresh.xwd" : "fresh.pzl";
        // The damaged bytes are written as a plain stream, with no compound file around them. The
        // refusal thus comes from reading the contents and not from a broken container.
        bytes = c.damage(PlainStream(Path(fresh)));
    }
    WriteFile(c.file, bytes);
    const ToolRun run = Run({"info", c.file});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    // The whole of stderr is compared, so nothing may follow the reason, not even an added hint.
    EXPECT_EQ(run.Err(), QStringLiteral("puzzletool: info: %1: %2\n").arg(c.file, c.says));
    EXPECT_TRUE(run.out.isEmpty());
    // render refuses it the same way
    const ToolRun render = Run({"render", c.file, "-o", "page.png"});
    EXPECT_EQ(render.exitCode, 2);
    EXPECT_FALSE(Exists("page.png"));
}

// BadMagic serves both types. With the magic gone the message still says word search or crossword,
// so the suffix decides which reader is used. An empty file gives the same message as a stream cut
// short after a tag.
INSTANTIATE_TEST_SUITE_P(
    Tool, InfoRefusalTest,
    ::testing::Values(
        BadFile{"PzlMagic", "bad.pzl", {}, BadMagic, "This is not a valid word search file"},
        BadFile{"PzlVersion7",
                "bad.pzl",
                {},
                Version7,
                "The file is not compatible with this version of the program"},
        BadFile{"PzlVersion3",
                "bad.pzl",
                {},
                Version3,
                "The file is not compatible with this version of the program"},
        BadFile{"PzlBadTag", "bad.pzl", {}, BadTag, "This is not a valid word search file (bad tag)"},
        BadFile{"PzlCut", "bad.pzl", {}, CutAfterTitle, "Unexpected file format."},
        BadFile{"XwdMagic", "bad.xwd", {}, BadMagic, "This is not a valid crossword file"},
        BadFile{"XwdVersion3",
                "bad.xwd",
                {},
                XwdVersion3,
                "The file is not compatible with this version of the program"},
        BadFile{"XwdBadTag", "bad.xwd", {}, XwdBadTag, "This is not a valid crossword file (bad tag)"},
        BadFile{"XwdEmpty", "bad.xwd", "", nullptr, "Unexpected file format."}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

namespace {
// Here says is the beginning of the reason and not all of it: the test uses startsWith, so a
// longer message passes.
struct BadQg3 {
    const char* name;
    QByteArray bytes;
    const char* says;
};
void PrintTo(const BadQg3& c, std::ostream* os) {
    *os << c.name;
}
} // namespace

class InfoGeneratorRefusalTest : public ToolTest, public ::testing::WithParamInterface<BadQg3> {};

TEST_P(InfoGeneratorRefusalTest, NamesTheFileAndTheReason) {
    const BadQg3& c = GetParam();
    WriteFile("bad.qg3", c.bytes);
    const ToolRun run = Run({"info", "bad.qg3"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().startsWith(QStringLiteral("puzzletool: info: bad.qg3: %1").arg(c.says)))
        << run.err.toStdString();
}

// Count31 goes one over the limit of 30 words. TooFewLines announces 2 words but ends after CAT,
// with the second word and the descriptions absent. FirstWordTooLong is complete as a file and
// fails later, when info builds the grid from its words.
INSTANTIATE_TEST_SUITE_P(
    Tool, InfoGeneratorRefusalTest,
    ::testing::Values(
        BadQg3{"Header", "Quillgrove 2_5 ini file\r\n1\r\n",
               "Error.  Quillgrove could not open this file.  It is not a Quillgrove 2.x data file."},
        BadQg3{"Count31", "Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 31 \r\n",
               "Error.  Quillgrove could not open this file.  It is not a readable Quillgrove data file"},
        BadQg3{"TooFewLines", "Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 2 \r\nCAT\r\n",
               "Error.  Quillgrove could not open this file.  It is not a readable Quillgrove data file"},
        BadQg3{"NoWords", "Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 0 \r\n",
               "the file holds no words"},
        BadQg3{
            "FirstWordTooLong",
            "Quillgrove 3.x data file\r\n\r\nTimes New Roman\r\n 1 \r\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n\r\n",
            "Unspecified error occured during puzzle building."}),
    [](const ::testing::TestParamInfo<BadQg3>& info) { return std::string(info.param.name); });

TEST_F(ToolTest, InfoRefusesUnknownAndMissingFiles) {
    struct Case {
        const char* file;
        const char* says;
    } cases[] = {{"notes.txt", "puzzletool: info: notes.txt: not a .pzl, .xwd or .qg3 file\n"},
                 {"absent.pzl", "puzzletool: info: absent.pzl: no such file\n"},
                 {"absent.qg3", "puzzletool: info: absent.qg3: no such file\n"}};
    // The file has to exist, so that the refusal is about its suffix and not about a missing file.
    WriteFile("notes.txt", "hello");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = Run({"info", c.file});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.Err(), QString::fromLatin1(c.says));
    }
}

// Files that are no regular files, or far larger than any real one, are refused by every command
// that reads a file, at once: nothing waits on a FIFO or reads a device without end.
TEST_F(ToolTest, SpecialFilesAreRefusedAtOnce) {
    // Opening a FIFO for reading normally blocks until a writer appears, and here there is none.
    // One FIFO is enough: the links give it the other suffixes, which lead to the other readers.
    ASSERT_TRUE(OddFiles::MakeFifo(Path("fifo.pzl")));
    for (const char* name : {"fifo.xwd", "fifo.qg3", "fifo.txt"})
        ASSERT_TRUE(QFile::link(Path("fifo.pzl"), Path(name)));
    ASSERT_TRUE(OddFiles::LinkToZero(Path("zero.xwd")));
    ASSERT_TRUE(OddFiles::LinkToZero(Path("zero.qg3")));
    ASSERT_EQ(Run({"wordsearch", "-o", "small.pzl", "cat"}).exitCode, 0);
    // The huge file gets the bytes of a document that opens and a size one byte past the limit.
    // Its size is then the ground for the refusal, not its content.
    ASSERT_TRUE(
        OddFiles::MakeSparse(Path("huge.pzl"), ReadFile("small.pzl"), CompoundFile::MaxFileBytes + 1));
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"info", "fifo.pzl"}, "fifo.pzl: Unexpected file format."},
        {{"info", "fifo.xwd"}, "fifo.xwd: Unexpected file format."},
        {{"info", "zero.xwd"}, "zero.xwd: Unexpected file format."},
        {{"info", "huge.pzl"}, "huge.pzl: Unexpected file format."},
        {{"render", "fifo.pzl", "-o", "out.png"}, "fifo.pzl: Unexpected file format."},
        {{"info", "fifo.qg3"},
         "fifo.qg3: Error.  Quillgrove could not open this file.  It is not a readable "
         "Quillgrove data file"},
        {{"info", "zero.qg3"},
         "zero.qg3: Error.  Quillgrove could not open this file.  It is not a readable "
         "Quillgrove data file"},
        {{"generate", "fifo.txt", "-o", "out.qg3"}, "fifo.txt: cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = Run(c.args, QProcessEnvironment::systemEnvironment(), 10000);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(OneLine(run));
        EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
    }
    // render and generate must refuse the input before they create their output.
    EXPECT_FALSE(Exists("out.png"));
    EXPECT_FALSE(Exists("out.qg3"));
}

TEST_F(ToolTest, OlderWordSearchOpensWithTheUpdateNote) {
    ASSERT_EQ(Run({"wordsearch", "-o", "fresh.pzl", "--title", "Old", "cat"}).exitCode, 0);
    // The content is that of a fresh document and only the version number is set back to 5, one
    // that is still accepted.
    WriteFile("old.pzl", WithVersion(PlainStream(Path("fresh.pzl")), 5));
    const ToolRun run = Run({"info", "old.pzl"});
    EXPECT_EQ(run.exitCode, 0);
    // The note goes to stderr and the status stays 0, so the JSON on stdout can still be parsed,
    // as the next check does.
    EXPECT_EQ(run.Err(),
              "puzzletool: info: old.pzl: The file was created with an older version of the program. It "
              "will be automatically updated to the latest version.\n");
    EXPECT_EQ(JsonOf(run)["page"].toObject()["title"].toString(), "Old");
}

TEST_F(ToolTest, InfoEscapesTexts) {
    const QString clue = QStringLiteral("Say \"hi\"\\ or caf\u00e9 {}/");
    // A backslash is an escape character inside a --box value, so those in the clue are doubled to
    // arrive as single ones. replace() changes its string in place, hence the copy: clue itself is
    // needed unchanged for the comparison. The title is passed without doubling.
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--title", "Quote \" and \\", "--box",
                   QStringLiteral("1,1,2,down,%1,AB").arg(QString(clue).replace("\\", "\\\\"))})
                  .exitCode,
              0);
    const QJsonObject j = JsonOf(Run({"info", "a.xwd"}));
    EXPECT_EQ(j["page"].toObject()["title"].toString(), "Quote \" and \\");
    // The list has both headings with an empty line between them, even when there are no across
    // clues. The (2) after the clue is the length of AB.
    EXPECT_EQ(StringsOf(j["clueLines"]),
              QStringList({"Across", "", "Down", QStringLiteral("1. %1 (2)").arg(clue)}));
}

TEST_F(ToolTest, InfoKeysComeInTheDocumentedOrder) {
    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", "cat"}).exitCode, 0);
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd"}).exitCode, 0);
    WriteFile("w.txt", "CAT\n");
    ASSERT_EQ(Run({"generate", "w.txt", "-o", "a.qg3"}).exitCode, 0);
    struct Case {
        const char* file;
        QStringList keys;
    } cases[] = {
        {"a.pzl", {"type", "width", "height", "levels", "page", "grid", "shape", "words"}},
        {"a.xwd", {"type", "width", "height", "page", "boxes", "grid", "states", "shape", "clueLines"}},
        {"a.qg3",
         {"type", "title", "titleFont", "words", "descriptions", "across", "down", "unplaced", "usedArea",
          "grid"}},
    };
    // QJsonObject sorts its keys, so the order can be seen only in the printed text. Two blanks of
    // indentation mark a top-level key; nested keys stand further in and do not match.
    // MultilineOption lets ^ match at the start of each line.
    const QRegularExpression topKey(QStringLiteral("^  \"(\\w+)\":"), QRegularExpression::MultilineOption);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = Run({"info", c.file});
        ASSERT_EQ(run.exitCode, 0);
        QStringList keys;
        for (const QRegularExpressionMatch& m : topKey.globalMatch(run.Out()))
            keys.append(m.captured(1));
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(ToolTest, InfoReadsAPlainStream) {
    // A file holding only the "Contents" bytes opens as well as a compound file.
    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", "cat"}).exitCode, 0);
    WriteFile("plain.pzl", PlainStream(Path("a.pzl")));
    const ToolRun plain = Run({"info", "plain.pzl"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The outputs must be equal byte for byte, so info may not let the container or the name of
    // the file show in its JSON.
    EXPECT_EQ(plain.out, Run({"info", "a.pzl"}).out);
}
