/*
 * Checks the puzzle stream in both directions: the exact bytes written for a default document,
 * what comes back on reading, and which streams are refused. A stream is a magic number, a version
 * and then named tags with their data, closed by the tag "end". Tests take one from
 * WriteContents() or build it by hand, pass it to ReadContents() and compare the document and the
 * prompts raised. The file tests add the compound file that wraps the stream on disk.
 */
#include "WordSearchTestSupport.h"
#include "framework/Archive.h"
#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "puzzle/OleFileReader.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/RunTimeRandom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

namespace {
// Closes a refused read: it follows a more specific message where there is one and stands alone
// when the stream ends too early.
const QString kUnexpected = "Unexpected file format.";
const QString kNotWordSearch = "This is not a valid word search file";

// Two calls give the same bytes, because constructing a document restarts the random generator and
// the letters repeat from run to run.
QByteArray DefaultStream() {
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    return doc.WriteContents();
}

// A hand-built stream: magic, version, then whatever body() writes.
QByteArray Stream(int32_t version, const std::function<void(ArchiveWriter&)>& body,
                  int32_t magic = CPuzzleDoc::kMagic) {
    ArchiveWriter ar;
    ar.WriteInt32(magic);
    ar.WriteInt32(version);
    body(ar);
    return ar.Data();
}

// A short string is stored as one length byte and its characters, so Width becomes 05 57 69 64 74
// 68.
void Tag(ArchiveWriter& ar, const char* name) {
    ar.WriteString(name);
}

// Gives values away from the defaults, including negatives and a lower-case word, so a field that
// fails to load shows up as a difference. The cut squares are opposite corners of the 12 by 9
// grid. PlaceWords comes last because it works from the size, shape, words and levels set before
// it.
CPuzzleDoc* Sample(CPuzzleDoc& doc) {
    doc.OnNewDocument(false);
    doc.Width = 12;
    doc.Height = 9;
    doc.ShapeMask[0][0] = 0;
    doc.ShapeMask[11][8] = 0;
    doc.SetWords({"ZEBRA", "lion", "OKAPI"});
    doc.Page().Title = "Safari";
    doc.Page().Centre = 1;
    doc.Page().TopBorder[1] = -3;
    doc.Page().ShowGrid = 0;
    doc.Page().BackgroundColour = 0x00ABCDEF;
    doc.Page().titlefont.height = -18;
    doc.Page().titlefont.weight = 700;
    doc.DiagWords = 2;
    doc.PlaceWords();
    return &doc;
}
} // namespace

TEST(PzlFile, DefaultDocumentStreamIsExact) {
    const QByteArray s = DefaultStream();
    // Each of the 100 squares takes 5 bytes under arrays (letter and answer mark) and 4 under
    // shape, 900 in all; the header, tags and settings fill the other 360.
    EXPECT_EQ(s.size(), 1260);
    CPuzzleDoc doc;
    doc.OnNewDocument(false);

    ArchiveReader ar(s);
    EXPECT_EQ(s.left(4), "Puzz");
    // Moves the reader past the magic, which the line above compared without it.
    ar.ReadInt32();
    EXPECT_EQ(ar.ReadInt32(), 6);
    EXPECT_EQ(s.mid(8, 6), QByteArray::fromHex("055769647468"));
    auto tag = [&](const char* expected) { EXPECT_EQ(ar.ReadString(), QByteArray(expected)); };
    tag("Width");
    EXPECT_EQ(ar.ReadUInt16(), 10);
    tag("Height");
    EXPECT_EQ(ar.ReadUInt16(), 10);
    tag("NoWords");
    EXPECT_EQ(ar.ReadUInt16(), 0);
    tag("Centre");
    EXPECT_EQ(ar.ReadInt32(), 0);
    for (const char* border : {"TopBorder", "LeftBorder"}) {
        tag(border);
        EXPECT_EQ(ar.ReadInt32(), 0);
        EXPECT_EQ(ar.ReadInt32(), 0);
    }
    for (const char* level : {"DownWords", "DiagWords", "ReverseWords"}) {
        tag(level);
        EXPECT_EQ(ar.ReadInt32(), 1);
    }
    tag("Locked");
    EXPECT_EQ(ar.ReadInt32(), 0);
    tag("Title");
    EXPECT_EQ(ar.ReadByte(), 0);
    tag("arrays");
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(char(ar.ReadByte()), doc.GridLetters[size_t(c)][size_t(r)]);
            EXPECT_EQ(ar.ReadInt32(), 0);
        }
    tag("shape");
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(ar.ReadInt32(), 1);
    // With no words stored nothing follows this tag, so the next string read is already textfont.
    tag("words");
    for (const char* font : {"textfont", "titlefont"}) {
        tag(font);
        EXPECT_EQ(ar.ReadBytes(60), FontRecord::Default().ToBytes());
    }
    tag("show");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ar.ReadInt32(), 1);
    tag("colour");
    for (uint32_t colour : {0u, 255u, 0u, 0u, 0u, 0x00C0FFFFu})
        EXPECT_EQ(ar.ReadUInt32(), colour);
    tag("end");
    EXPECT_TRUE(ar.AtEnd());
}

TEST(PzlFile, ReadThenSaveReproducesTheStream) {
    CPuzzleDoc original;
    const QByteArray stream = Sample(original)->WriteContents();
    // Nine bytes a square, now for 108 squares; 6 for the title's letters; and for each word a
    // length byte, its letters and four 32-bit placement numbers. ZEBRA takes 1 + 5 + 16 = 22, and
    // the total is 1403.
    EXPECT_EQ(stream.size(), 1260 - 9 * 100 + 9 * 108 + 6 + (6 + 16) + (5 + 16) + (6 + 16));

    ScriptedPrompter prompts;
    CPuzzleDoc copy;
    ASSERT_TRUE(copy.ReadContents(stream));
    EXPECT_TRUE(prompts.AskedList().isEmpty());
    EXPECT_EQ(copy.WriteContents(), stream);
    EXPECT_EQ(copy.Page(), original.Page());
    EXPECT_EQ(copy.GridLetters, original.GridLetters);
    EXPECT_EQ(copy.Word(1), "lion");
    EXPECT_EQ(copy.WordDX, original.WordDX);
}

TEST(PzlFile, SavedFileOpensInAnotherReader) {
    CPuzzleDoc doc;
    Sample(doc);
    const QString path = QDir::current().filePath("safari.pzl");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(CompoundFile::ReadContents(path).compound);

    QString whyNot;
    // Reads the file with a separate reader, so a mistake shared by CompoundFile's own writing and
    // reading would still show.
    const std::optional<QByteArray> contents = ReadStreamWithOlefile(path, "Contents", &whyNot);
    ASSERT_TRUE(contents) << whyNot.toStdString();
    EXPECT_EQ(*contents, doc.WriteContents());

    CPuzzleDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.WriteContents(), doc.WriteContents());
    EXPECT_EQ(opened.Title(), "safari.pzl");
}

TEST(PzlFile, OpeningACurrentFileLeavesTheGeneratorForTheFirstRedo) {
    CPuzzleDoc saved;
    Sample(saved);
    const QByteArray stream = saved.WriteContents();

    CPuzzleDoc opened;
    ASSERT_TRUE(opened.ReadContents(stream));
    EXPECT_EQ(RunTimeRandom::State(), 0u) << "reading draws nothing";
    EXPECT_EQ(opened.GridLetters, saved.GridLetters) << "the stored grid, not a new layout";
    opened.OnCommand(Cmd::Redo);
    const auto afterRedo = opened.GridLetters;

    // The same words laid out straight after a fresh construction give the same grid.
    CPuzzleDoc again;
    // Construction put the generator back to 0 after the redo had moved it on, so both layouts
    // start from the same state.
    ASSERT_TRUE(again.ReadContents(stream));
    again.PlaceWords();
    EXPECT_EQ(again.GridLetters, afterRedo);
}

TEST(PzlFile, RefusedVersions) {
    // Versions 4 to 6 are read; 3 and 7 are the nearest values outside that range. The body holds
    // just the closing tag, so the version is what causes the refusal.
    for (int32_t version : {3, 7, 0, -1}) {
        SCOPED_TRACE(version);
        ScriptedPrompter prompts;
        CPuzzleDoc doc;
        EXPECT_FALSE(doc.ReadContents(Stream(version, [](ArchiveWriter& ar) { Tag(ar, "end"); })));
        ASSERT_EQ(prompts.Messages(),
                  QStringList({"The file is not compatible with this version of the program", kUnexpected}));
        EXPECT_EQ(prompts.AskedList()[0].icon, MsgIcon::Stop);
        EXPECT_EQ(prompts.AskedList()[1].icon, MsgIcon::Exclamation);
    }
}

TEST(PzlFile, OlderVersionIsUpdatedOverTheDefaults) {
    for (int32_t version : {4, 5}) {
        SCOPED_TRACE(version);
        ScriptedPrompter prompts;
        CPuzzleDoc doc;
        const QByteArray s = Stream(version, [](ArchiveWriter& ar) {
            // The tags come in another order than the writer uses, and the shape, the fonts and
            // the show flags are absent.
            Tag(ar, "Width");
            ar.WriteUInt16(3);
            Tag(ar, "Height");
            ar.WriteUInt16(2);
            Tag(ar, "NoWords");
            ar.WriteUInt16(1);
            Tag(ar, "arrays");
            // Squares go column by column: with a height of 2 the letters fall into the columns
            // AB, CD and EF.
            for (char ch : QByteArray("ABCDEF")) {
                ar.WriteByte(uint8_t(ch));
                ar.WriteInt32(ch == 'A');
            }
            Tag(ar, "words");
            ar.WriteString("AB");
            for (int32_t v : {0, 0, 0, 1})
                ar.WriteInt32(v);
            Tag(ar, "Title");
            ar.WriteString("Old");
            Tag(ar, "end");
        });
        ASSERT_TRUE(doc.ReadContents(s));
        ASSERT_EQ(prompts.Messages(),
                  QStringList{"The file was created with an older version of the program. It will "
                              "be automatically updated to the latest version."});
        EXPECT_EQ(prompts.AskedList()[0].icon, MsgIcon::Information);
        EXPECT_EQ(doc.Width, 3);
        EXPECT_EQ(doc.Height, 2);
        EXPECT_EQ(Column(doc, 0), "AB");
        EXPECT_EQ(Column(doc, 2), "EF");
        EXPECT_EQ(doc.Word(0), "AB");
        EXPECT_EQ(doc.Page().Title, "Old");
        // Covers all 30 by 30 squares, beyond the 3 by 2 in use, since a missing shape tag must
        // leave the whole default mask.
        for (int c = 0; c < 30; ++c)
            for (int r = 0; r < 30; ++r)
                ASSERT_EQ(doc.ShapeMask[size_t(c)][size_t(r)], 1);
        EXPECT_EQ(doc.Page().ShowAnswers, 1);
        EXPECT_EQ(doc.Page().ShowClues, 1);
        EXPECT_EQ(doc.Page().ShowGrid, 1);
        EXPECT_EQ(doc.Page().ShowBorder, 1);
        EXPECT_EQ(doc.Page().textfont, FontRecord::Default());
    }
}

TEST(PzlFile, BadStreamsAreRefused) {
    struct Case {
        const char* name;
        QByteArray stream;
        QStringList messages;
    };
    auto sized = [](const char* tag, uint16_t value) {
        return Stream(6, [=](ArchiveWriter& ar) {
            Tag(ar, tag);
            ar.WriteUInt16(value);
            Tag(ar, "end");
        });
    };
    const QByteArray longWord = Stream(6, [](ArchiveWriter& ar) {
        Tag(ar, "NoWords");
        ar.WriteUInt16(1);
        Tag(ar, "words");
        ar.WriteString(QByteArray(31, 'W'));
        for (int i = 0; i < 4; ++i)
            ar.WriteInt32(0);
        Tag(ar, "end");
    });
    QByteArray afterTitle = DefaultStream();
    // The empty title's length byte is included: 139 bytes to the end of Locked, 6 for the Title
    // tag and 1 for the zero length. The stream therefore stops where arrays would begin.
    afterTitle.truncate(146); // magic, version and every tag up to and including "Title"
    // Rejected values and tags give a specific message first; streams that run out give just the
    // general one. Height 65535 would read as -1 in a signed 16-bit variable, where an upper limit
    // alone would miss it.
    const Case cases[] = {
        {"magic",
         Stream(
             6, [](ArchiveWriter& ar) { Tag(ar, "end"); }, 0x4452575A),
         {kNotWordSearch, kUnexpected}},
        {"bad tag",
         Stream(6,
                [](ArchiveWriter& ar) {
                    // Tag names are case-sensitive: this one differs from the real tag in its
                    // first letter alone.
                    Tag(ar, "width");
                    ar.WriteUInt16(10);
                    Tag(ar, "end");
                }),
         {"This is not a valid word search file (bad tag)", kUnexpected}},
        {"truncated after Title", afterTitle, {kUnexpected}},
        {"no end", Stream(6, [](ArchiveWriter& ar) { Tag(ar, "Centre"); }), {kUnexpected}},
        {"empty", QByteArray(), {kUnexpected}},
        {"width 0", sized("Width", 0), {kNotWordSearch, kUnexpected}},
        {"width 31", sized("Width", 31), {kNotWordSearch, kUnexpected}},
        {"height 31", sized("Height", 31), {kNotWordSearch, kUnexpected}},
        {"height 65535", sized("Height", 65535), {kNotWordSearch, kUnexpected}},
        {"41 words", sized("NoWords", 41), {kNotWordSearch, kUnexpected}},
        {"word of 31 characters", longWord, {kNotWordSearch, kUnexpected}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompts;
        CPuzzleDoc doc;
        EXPECT_FALSE(doc.ReadContents(c.stream));
        EXPECT_EQ(prompts.Messages(), c.messages);
        if (c.messages.size() == 2) {
            EXPECT_EQ(prompts.AskedList()[0].icon, MsgIcon::Stop);
        }
    }
    // The limits themselves are fine.
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    EXPECT_TRUE(doc.ReadContents(sized("Width", 30)));
    // The count passes on its own, as no words tag follows whose entries would have to match it.
    EXPECT_TRUE(doc.ReadContents(sized("NoWords", 40)));
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST(PzlFile, LongTitleIsCutAndTagsMayRepeat) {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    ASSERT_TRUE(doc.ReadContents(Stream(6, [](ArchiveWriter& ar) {
        Tag(ar, "Title");
        // 300 does not fit in a single length byte, so this also reads the longer form of a string
        // length; 35 characters are kept.
        ar.WriteString(QByteArray(300, 'T'));
        Tag(ar, "Width");
        ar.WriteUInt16(5);
        Tag(ar, "Width");
        ar.WriteUInt16(7);
        Tag(ar, "end");
    })));
    EXPECT_EQ(doc.Page().Title, QByteArray(35, 'T'));
    EXPECT_EQ(doc.Width, 7);
    EXPECT_EQ(doc.Height, 10) << "a tag the file lacks keeps its default";
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST(PzlFile, PlainStreamFileOpensAndSavesAsCompoundFile) {
    const QString path = QDir::current().filePath("plain.pzl");
    {
        // The inner block closes the file, so its bytes are flushed before the document opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(DefaultStream());
    }
    CPuzzleDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const auto r = CompoundFile::ReadContents(path);
    EXPECT_TRUE(r.compound);
    // Opening keeps the stored letters and draws nothing, so the saved stream still equals a new
    // default one.
    EXPECT_EQ(r.contents, DefaultStream());
}

TEST(PzlFile, StoredFileOpensAsItWasSaved) {
    // A file this program saved earlier: its grid, words and settings come back unchanged, and saving
    // it again writes the same stream.
    const QString path = TEST_FIXTURES_DIR "/wordsearch/pond.pzl";
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(prompts.AskedList().isEmpty());
    EXPECT_EQ(doc.Width, 12);
    EXPECT_EQ(doc.Height, 8);
    EXPECT_EQ(doc.Page().Title, "Pond Life");
    EXPECT_EQ(doc.Page().ShowGrid, 0);
    EXPECT_EQ(doc.DownWords, 2);
    EXPECT_EQ(doc.DiagWords, 0);
    EXPECT_EQ(doc.ShapeMask[0][0], 0);
    EXPECT_EQ(doc.ShapeMask[11][7], 0);
    ASSERT_EQ(doc.NoWords, 4);
    const QByteArray words[] = {"Frog", "NEWT", "POND", "TADPOLE"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(doc.Word(k), words[k]);
        // Words keep the case they were stored in while the grid holds capitals, hence toUpper()
        // for Frog.
        EXPECT_EQ(LettersAlong(doc, k), words[k].toUpper());
    }
    EXPECT_EQ(Column(doc, 11), "EXTFROGH");
    EXPECT_EQ(doc.WriteContents(), CompoundFile::ReadContents(path).contents);
}
