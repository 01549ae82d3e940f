/*
 * Pins down the byte layout of the crossword stream and how the document reads it back.
 * StreamBuilder assembles expected or damaged streams from tags and values, the document's
 * WriteContents is compared with them, and Load feeds bytes to ReadContents while collecting the
 * messages shown. A stream is a magic number and a version followed by tagged sections, with "end"
 * closing the grid section and again the whole stream. Further tests go through files on disk,
 * where the same bytes sit inside a compound file.
 */
#include "QtPrinters.h"

#include "crossword/CXWordDoc.h"
#include "framework/CompoundFile.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

namespace {
// Streams built section by section, independently of the document's writer.
struct StreamBuilder {
    ArchiveWriter ar;
    // Tags and texts share one encoding, a counted string, so a reader can tell them apart only by
    // their place in the stream. Each method returns the builder so that a section can be written
    // as one chain in file order.
    StreamBuilder& Tag(const char* t) {
        ar.WriteString(QByteArray(t));
        return *this;
    }
    StreamBuilder& Int(int32_t v) {
        ar.WriteInt32(v);
        return *this;
    }
    StreamBuilder& Text(const QByteArray& s) {
        ar.WriteString(s);
        return *this;
    }
    StreamBuilder& Font(const FontRecord& f) {
        const QByteArray b = f.ToBytes();
        // The record goes in as raw bytes with no count before it, so a reader has to know its
        // size.
        ar.WriteBytes(b.constData(), b.size());
        return *this;
    }
    StreamBuilder& Byte(uint8_t b) {
        ar.WriteByte(b);
        return *this;
    }
    QByteArray Bytes() const { return ar.Data(); }
};

// Magic, version and the page sections of a fresh crossword, up to (not including) "xword".
StreamBuilder FreshHead(int32_t version = 2) {
    // The order here is the order in which the document writes its page sections; changing it
    // breaks the byte comparisons. The version is a parameter so that a head can differ from a
    // valid one in that field alone.
    StreamBuilder b;
    const FontRecord f = FontRecord::Default();
    FontRecord num = f;
    // The number font is the one font that differs from the default record, by its height.
    num.height = -5;
    b.Int(0x44525758).Int(version);
    b.Tag("Centre").Int(0).Tag("TopBorder").Int(0).Int(0).Tag("LeftBorder").Int(0).Int(0);
    b.Tag("FillBackGround").Int(1).Tag("Locked").Int(0).Tag("Title").Text("");
    b.Tag("crossfont").Font(f).Tag("cluefont").Font(f).Tag("numfont").Font(num).Tag("titlefont").Font(f);
    return b;
}

void FreshGrid(StreamBuilder& b) {
    // The "clues" and "items" tags are written even with no boxes, with nothing between them. The
    // shape has no count of its own: its 100 bytes follow from XSize times YSize, 10 * 10, one
    // byte per cell.
    b.Tag("xword").Tag("NoClues").Int(0).Tag("XSize").Int(10).Tag("YSize").Int(10).Tag("clues").Tag("items");
    b.Tag("shape");
    for (int i = 0; i < 100; ++i)
        b.Byte(1);
    b.Tag("end");
}

void FreshTail(StreamBuilder& b) {
    b.Tag("show").Int(1).Int(1).Int(1);
    b.Tag("colour").Int(0).Int(0xFF).Int(0).Int(0).Int(0xC0C0C0).Int(0xC0FFFF);
    // Closes the whole stream. The "end" written by FreshGrid closes only the grid section.
    b.Tag("end");
}

// A crossword with a bit of everything, as a person would make it.
void Populate(CXWordDoc& doc) {
    CXWordGrid& g = doc.Grid();
    g.Reset(12, 9);
    // The first two boxes start in the same cell and share the C of CABIN and CORN. The third gets
    // a 4-character answer with an apostrophe in a box of 6, so a reader that tidied up answers
    // would be noticed.
    g.AppendItem(0, 0, 5, true);
    g.AppendItem(0, 0, 4, false);
    g.AppendItem(3, 2, 6, false);
    g.Items[0].Clue = "Small house";
    g.Items[0].Answer = "CABIN";
    // At 300 characters the clue needs the longer form of the string count, which the short texts
    // don't reach.
    g.Items[1].Clue = QByteArray(300, 'x');
    g.Items[1].Answer = "CORN";
    g.Items[2].Answer = "it's";
    // Shape is indexed by column, then row. This is the last cell of the 12 by 9 grid, so swapped
    // indexes or a shape read short would show up.
    g.Shape[11][8] = 0;
    g.Shape[5][0] = 0;
    PageSettings& p = doc.Page();
    p.Title = "Weekend Puzzle";
    p.Centre = 1;
    p.TopBorder[0] = 7;
    p.LeftBorder[1] = -3;
    p.ShowGrid = 0;
    p.Locked = 1;
    p.FillBackGround = 0;
    p.crossfont.height = -15;
    p.crossfont.SetFaceName("Times New Roman");
    // Has to follow the changes to crossfont, from which the number font is derived.
    p.DeriveNumFont();
    p.GridColour = 0x00123456;
    // Comes last because it fills the derived tables, such as letters and clue lines, from the
    // items and shape set above.
    g.Recompute();
}

struct Loaded {
    bool ok;
    QStringList messages;
};

Loaded Load(CXWordDoc& doc, const QByteArray& bytes) {
    // The prompter lives only for this one load, so the messages returned belong to it and not to
    // an earlier step of the test.
    ScriptedPrompter prompts;
    const bool ok = doc.ReadContents(bytes);
    return {ok, prompts.Messages()};
}
} // namespace

TEST(XWordFile, FreshDocumentLayout) {
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(false));
    StreamBuilder expected = FreshHead();
    FreshGrid(expected);
    FreshTail(expected);
    // Compared as spaced hex so that a failure prints readable bytes.
    EXPECT_EQ(doc.WriteContents().toHex(' '), expected.Bytes().toHex(' '));
    // The builder uses ArchiveWriter too, so these bytes are spelled out by hand as a separate
    // check. They are the magic number and version 2, both with the low byte first, then 06, the
    // length of "Centre", and its first three letters.
    EXPECT_EQ(doc.WriteContents().left(12).toHex(' '), QByteArray("58 57 52 44 02 00 00 00 06 43 65 6e"));
}

TEST(XWordFile, BoxesAreWrittenInBlocks) {
    CXWordDoc doc;
    CXWordGrid& g = doc.Grid();
    g.AppendItem(2, 3, 4, true);
    g.Items[0].Clue = "Clue";
    g.Items[0].Answer = "WORD";
    g.Recompute();
    StreamBuilder expected = FreshHead();
    expected.Tag("xword").Tag("NoClues").Int(1).Tag("XSize").Int(10).Tag("YSize").Int(10);
    // Each box has one block under "clues" and one under "items", both closed by their own "end".
    // The lists themselves have no closing tag: the next section follows straight after the last
    // block.
    expected.Tag("clues").Tag("Clue").Text("Clue").Tag("Answer").Text("WORD").Tag("end");
    expected.Tag("items").Tag("XPos").Int(2).Tag("YPos").Int(3).Tag("Length").Int(4).Tag("Across").Int(1);
    expected.Tag("end").Tag("shape");
    for (int i = 0; i < 100; ++i)
        expected.Byte(1);
    expected.Tag("end");
    FreshTail(expected);
    EXPECT_EQ(doc.WriteContents().toHex(' '), expected.Bytes().toHex(' '));
}

TEST(XWordFile, CountedStringPrefixes) {
    // The lengths sit at the points where the count changes form. Up to 254 it is one byte. From
    // 255 it is ff and two bytes, low byte first, so 300, or 0x012C, gives "ff 2c 01". From 65534
    // it is ff ff ff and four bytes.
    struct Case {
        int length;
        QByteArray prefix;
    } cases[] = {{0, "00"},         {254, "fe"},         {255, "ff ff 00"},
                 {300, "ff 2c 01"}, {65533, "ff fd ff"}, {65534, "ff ff ff fe ff 00 00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CXWordDoc doc;
        doc.Grid().AppendItem(0, 0, 2, true);
        doc.Grid().Items[0].Clue = QByteArray(c.length, 'q');
        const QByteArray bytes = doc.WriteContents();
        // The leading 04 is the length of the tag "Clue". Without it the search would stop
        // earlier, inside "NoClues".
        const QByteArray marker = QByteArray::fromHex("04") + "Clue";
        const qsizetype at = bytes.indexOf(marker) + marker.size();
        // The number of bytes to compare comes from the expected text: "ff 2c 01" has two spaces
        // and so three bytes.
        EXPECT_EQ(bytes.mid(at, c.prefix.count(' ') + 1).toHex(' '), c.prefix);
        CXWordDoc back;
        ASSERT_TRUE(Load(back, bytes).ok);
        EXPECT_EQ(back.Grid().Items[0].Clue.size(), c.length);
    }
}

TEST(XWordFile, RoundTripKeepsEverythingByteForByte) {
    CXWordDoc doc;
    Populate(doc);
    const QByteArray bytes = doc.WriteContents();
    CXWordDoc back;
    const Loaded r = Load(back, bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.isEmpty());
    // Equal bytes alone wouldn't reveal a field that the writer leaves out, so the page and the
    // grid are also compared directly below.
    EXPECT_EQ(back.WriteContents(), bytes);
    EXPECT_EQ(back.Page(), doc.Page());
    const CXWordGrid& a = doc.Grid();
    const CXWordGrid& b = back.Grid();
    EXPECT_EQ(b.XSize, 12);
    EXPECT_EQ(b.YSize, 9);
    ASSERT_EQ(b.NoClues, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.Items[i], a.Items[i]) << i;
    EXPECT_EQ(b.Shape, a.Shape);
    // Letters, cell states and clue lines aren't in the stream, so they match only if loading
    // rebuilds them.
    EXPECT_EQ(b.Letters, a.Letters);
    EXPECT_EQ(b.CellState, a.CellState);
    EXPECT_EQ(b.ClueLineCount, a.ClueLineCount);
    for (int i = 0; i < a.ClueLineCount; ++i)
        EXPECT_EQ(b.ClueLines[i], a.ClueLines[i]);
}

TEST(XWordFile, SavedFileOpensAgainFromDisk) {
    ScriptedPrompter prompts;
    CXWordDoc doc;
    Populate(doc);
    const QString path = QDir::current().filePath("weekend.xwd");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    const auto file = CompoundFile::ReadContents(path);
    // On disk the contents are one stream of a compound file, and that stream must hold exactly
    // what WriteContents returns.
    EXPECT_TRUE(file.compound);
    EXPECT_EQ(file.contents, doc.WriteContents());
    CXWordDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.Title(), "weekend.xwd");
    EXPECT_EQ(back.WriteContents(), doc.WriteContents());
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST(XWordFile, FixtureOpensAndSavesUnchanged) {
    const QString path = QStringLiteral(TEST_FIXTURES_DIR "/crossword/small.xwd");
    ScriptedPrompter prompts;
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.Page().Title, "Animals");
    EXPECT_EQ(doc.Grid().NoClues, 4);
    EXPECT_EQ(doc.Grid().ClueLines[1], "1. Farm bird (3)");
    // Compared with the bytes of the fixture itself, so opening and saving a file must not reorder
    // or normalise it.
    EXPECT_EQ(doc.WriteContents(), CompoundFile::ReadContents(path).contents);
}

TEST(XWordFile, SectionsInAnotherOrderLoadTheSame) {
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(false));
    StreamBuilder b;
    b.Int(0x44525758).Int(2);
    b.Tag("colour").Int(1).Int(2).Int(3).Int(4).Int(5).Int(6);
    // The order within a section is free as well, but the sizes still come before the shape, whose
    // 3 * 4 = 12 bytes can't be counted without them.
    b.Tag("xword").Tag("YSize").Int(4).Tag("XSize").Int(3).Tag("NoClues").Int(1);
    b.Tag("shape");
    for (int i = 0; i < 12; ++i)
        b.Byte(i == 5 ? 0 : 1);
    b.Tag("items").Tag("Across").Int(0).Tag("Length").Int(3).Tag("YPos").Int(1).Tag("XPos").Int(2).Tag("end");
    b.Tag("clues").Tag("Answer").Text("SUN").Tag("Clue").Text("Star").Tag("end");
    b.Tag("end");
    b.Tag("Title").Text("Late title").Tag("Title").Text("Last one wins").Tag("show").Int(0).Int(1).Int(0);
    b.Tag("end");
    CXWordDoc back;
    ASSERT_TRUE(Load(back, b.Bytes()).ok);
    const CXWordGrid& g = back.Grid();
    EXPECT_EQ(g.XSize, 3);
    EXPECT_EQ(g.YSize, 4);
    EXPECT_EQ(g.Shape[1][1], 0); // column by column: byte 5 is column 1, row 1
    EXPECT_EQ(g.Items[0].XPos, 2);
    EXPECT_EQ(g.Items[0].Answer, "SUN");
    // The box starts at column 2, row 1 and runs down, so S, U and N fall on rows 1, 2 and 3.
    EXPECT_EQ(g.Letters[2][3], 'N');
    // A grid without clues already has three clue lines, so the first down clue with no across
    // clues before it lands at index 3.
    EXPECT_EQ(g.ClueLines[3], "1. Star (3)");
    EXPECT_EQ(back.Page().Title, "Last one wins");
    // The grid colour is the fifth of the six colour values.
    EXPECT_EQ(back.Page().GridColour, 5u);
    EXPECT_EQ(back.Page().ShowAnswers, 0);
    // Sections it lacks keep the crossword defaults.
    EXPECT_EQ(back.Page().FillBackGround, 1);
    EXPECT_EQ(back.Page().numfont.height, -5);
}

TEST(XWordFile, OlderVersionIsReadOverTheDefaults) {
    StreamBuilder b;
    b.Int(0x44525758).Int(1).Tag("Title").Text("Old").Tag("end");
    ASSERT_EQ(b.Bytes().left(8).toHex(' '), QByteArray("58 57 52 44 01 00 00 00"));
    CXWordDoc doc;
    // Makes the document differ from the defaults, so that the later value of 1 can come only from
    // the load resetting it.
    doc.Page().ShowGrid = 0; // whatever was there is replaced by the defaults
    const Loaded r = Load(doc, b.Bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages, QStringList{"The file was created with an older version of the program. It will be "
                                      "automatically updated to the latest version."});
    EXPECT_EQ(doc.Page().Title, "Old");
    EXPECT_EQ(doc.Page().ShowGrid, 1);
    EXPECT_EQ(doc.Grid().XSize, 10);
    EXPECT_EQ(doc.Grid().ClueLineCount, 3);
}

TEST(XWordFile, TitleOverThirtyFiveCharactersIsCut) {
    StreamBuilder b;
    // The title holds 44 characters. Reading on to "end" afterwards shows that the surplus was
    // consumed and didn't shift the tags that follow.
    b.Int(0x44525758).Int(2).Tag("Title").Text(QByteArray(40, 'T') + "tail").Tag("end");
    CXWordDoc doc;
    ASSERT_TRUE(Load(doc, b.Bytes()).ok);
    EXPECT_EQ(doc.Page().Title, QByteArray(35, 'T'));
}

TEST(XWordFile, BadFilesAreRefusedWithTheirMessages) {
    const QString unexpected = QStringLiteral("Unexpected file format.");
    const QString notValid = QStringLiteral("This is not a valid crossword file");
    const QString badTag = QStringLiteral("This is not a valid crossword file (bad tag)");
    const QString newer = QStringLiteral("The file is not compatible with this version of the program");

    // Wraps a grid body in an otherwise valid stream, so that a refusal can be traced to that
    // body.
    auto grid = [](const std::function<void(StreamBuilder&)>& body) {
        StreamBuilder b = FreshHead();
        b.Tag("xword");
        body(b);
        b.Tag("end");
        FreshTail(b);
        return b.Bytes();
    };
    // One box with the given values and no XSize or YSize, so the grid keeps its default 10 by 10
    // size.
    auto box = [&](int32_t x, int32_t y, int32_t len, int32_t across) {
        return grid([=](StreamBuilder& b) {
            b.Tag("NoClues").Int(1).Tag("items");
            b.Tag("XPos").Int(x).Tag("YPos").Int(y).Tag("Length").Int(len).Tag("Across").Int(across).Tag(
                "end");
        });
    };
    StreamBuilder fresh = FreshHead();
    FreshGrid(fresh);
    FreshTail(fresh);
    const QByteArray good = fresh.Bytes();

    // A recognised fault gives two messages, its own and then the general one, while data that
    // just runs out gives only the general one. The box limits are those of the arrays, 40 each
    // way: column 35 with 6 letters needs 41. With the huge length, start plus length no longer
    // fits in 32 bits, so a plain sum couldn't be relied on to refuse it.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList messages;
    } cases[] = {
        {"bad magic", QByteArray("XWRX") + good.mid(4), {notValid, unexpected}},
        {"newer version", FreshHead(3).Bytes() + good.mid(FreshHead().Bytes().size()), {newer, unexpected}},
        {"capital X in xword", QByteArray(good).replace("\x05xword", "\x05Xword"), {badTag, unexpected}},
        {"END in capitals", good.left(good.size() - 3) + "END", {badTag, unexpected}},
        {"unknown tag in the grid",
         grid([](StreamBuilder& b) { b.Tag("width").Int(3); }),
         {badTag, unexpected}},
        {"unknown tag in a clue block",
         grid([](StreamBuilder& b) { b.Tag("NoClues").Int(1).Tag("clues").Tag("Hint").Text("x"); }),
         {badTag, unexpected}},
        {"unknown tag in an item block",
         grid([](StreamBuilder& b) { b.Tag("NoClues").Int(1).Tag("items").Tag("Down").Int(1); }),
         {badTag, unexpected}},
        {"NoClues above 100",
         grid([](StreamBuilder& b) { b.Tag("NoClues").Int(101); }),
         {notValid, unexpected}},
        {"NoClues below 0", grid([](StreamBuilder& b) { b.Tag("NoClues").Int(-1); }), {notValid, unexpected}},
        {"XSize 0", grid([](StreamBuilder& b) { b.Tag("XSize").Int(0); }), {notValid, unexpected}},
        {"XSize 41", grid([](StreamBuilder& b) { b.Tag("XSize").Int(41); }), {notValid, unexpected}},
        {"YSize 41", grid([](StreamBuilder& b) { b.Tag("YSize").Int(41); }), {notValid, unexpected}},
        {"box reaching past the arrays", box(35, 0, 6, 1), {notValid, unexpected}},
        {"down box reaching past the arrays", box(0, 39, 2, 0), {notValid, unexpected}},
        {"box left of the arrays", box(-1, 0, 3, 1), {notValid, unexpected}},
        {"box above the arrays", box(0, -2, 3, 0), {notValid, unexpected}},
        {"negative length", box(2, 2, -4, 1), {notValid, unexpected}},
        {"huge length", box(2, 2, 0x7FFFFFFF, 1), {notValid, unexpected}},
        {"data ending early", good.left(good.indexOf("\x05xword") + 10), {unexpected}},
        {"no final end", good.left(good.size() - 4), {unexpected}},
        {"empty stream", QByteArray(), {unexpected}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXWordDoc doc;
        const Loaded r = Load(doc, c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messages, c.messages);
    }
    // The largest sizes the arrays hold are accepted.
    CXWordDoc edge;
    // Column 36 plus 4 letters is exactly 40, and row 39 is the last one. The box lies outside the
    // 10 by 10 grid and still loads, because the reader tests against the arrays and not the
    // current size.
    const Loaded r = Load(edge, box(36, 39, 4, 1));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(edge.Grid().Items[0].XPos, 36);
}

TEST(XWordFile, MissingContentsStreamIsUnexpected) {
    QByteArray file = CompoundFile::BuildFile("XWRD");
    // The stream name is stored with two bytes per character, so the length 16 is given
    // explicitly; otherwise the text would end at its first zero byte. The new name is equally
    // long, which keeps the rest of the file in place.
    file.replace(QByteArray("C\0o\0n\0t\0e\0n\0t\0s\0", 16), QByteArray("X\0o\0n\0t\0e\0n\0t\0s\0", 16));
    const QString path = QDir::current().filePath("nocontents.xwd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    ScriptedPrompter prompts;
    CXWordDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(prompts.Messages(), QStringList{"Unexpected file format."});
}

TEST(XWordFile, EveryCutShortStreamIsRefused) {
    CXWordDoc doc;
    Populate(doc);
    const QByteArray bytes = doc.WriteContents();
    // Stops one byte short of the full stream. Even that cut is refused, because the final "end"
    // announces three letters and only two are left.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        CXWordDoc back;
        const Loaded r = Load(back, bytes.left(n));
        ASSERT_FALSE(r.ok);
        // Other messages may come first, so only the last is checked. With an empty list value()
        // gives an empty string, which fails the comparison without reading out of range.
        ASSERT_EQ(r.messages.value(r.messages.size() - 1), "Unexpected file format.");
    }
}
