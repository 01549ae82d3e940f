// The embedding server as a container meets it: the real "puzzle -Embedding" over its standard
// streams, driven by the reference container's protocol client.
#include "ServerProcess.h"
#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <sys/types.h>

namespace {
// A value-returning helper cannot use ASSERT, so a file that does not open is recorded as a
// failure and an empty array is returned; the test carries on with it.
QByteArray FixtureFile(const char* relative) {
    QFile f(QDir(TEST_FIXTURES_DIR).filePath(relative));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative;
    return f.readAll();
}

// The .pzl fixture is a compound file. This takes the document's stream out of it, the same bytes
// that the server hands back as the "native" part when it saves.
QByteArray PondContents() {
    return CompoundFile::ReadContentsFromBytes(FixtureFile("wordsearch/pond.pzl")).contents;
}

struct TypeCase {
    const char* type;
    const char* magic; // the first bytes of the document's stream
};
// A further type needs a row here, and the counts of 2 in the first test, for the types in the
// greeting and for the object ids, have to grow with it.
const TypeCase kTypes[] = {{"BramblyWordSearch", "Puzz"}, {"BramblyCrossword", "XWRD"}};
} // namespace

TEST(EmbedServerTest, ANewObjectOfEitherTypeComesWithItsDataExtentAndPicture) {
    ServerProcess server;
    ASSERT_TRUE(server.started) << server.client.ErrorText().toStdString();
    // The greeting's order is checked as well as its content: the word search stands first and the
    // crossword second.
    const QJsonArray types = server.client.Hello().value("types").toArray();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0].toObject().value("type").toString(), "BramblyWordSearch");
    EXPECT_EQ(types[1].toObject().value("mime").toString(), "application/x-brambly-crossword");
    EXPECT_EQ(types[0].toObject().value("classId").toString(), "{DE5FEEA6-5DE4-11D0-B0F9-444553540000}");

    // A set drops duplicates, so two entries at the end prove that the objects got different
    // numbers. Neither is closed in the loop, so both live in the one server.
    std::set<int> ids;
    for (const TypeCase& t : kTypes) {
        SCOPED_TRACE(t.type);
        const EmbedMessage made = server.Create(t.type);
        ASSERT_TRUE(EmbedClient::Ok(made)) << EmbedClient::Message(made).toStdString();
        const int id = ServerProcess::ObjectOf(made);
        ids.insert(id);
        // The svg checked on the next line is the format that Create asks for when the test names
        // none.
        EXPECT_TRUE(made.Part("native").startsWith(t.magic));
        EXPECT_TRUE(made.Part("picture").contains("<svg"));
        const QSize extent = ServerProcess::ExtentOf(made);
        EXPECT_GT(extent.width(), 1000); // hundredths of a millimetre: a page some centimetres wide
        EXPECT_GT(extent.height(), 1000);

        // Asking for the extent on its own must agree with the create reply. A reply without an
        // extent reads as 0 by 0, which cannot equal a size already checked to be over 1000.
        const EmbedMessage asked = server.Request("extent", {{"object", id}});
        EXPECT_EQ(ServerProcess::ExtentOf(asked), extent);
        EXPECT_EQ(server.Request("extent", {{"object", id}, {"aspect", "icon"}}).String("error"), "aspect");

        // The same page in every picture format, each a file of its kind.
        const QByteArray emf = server.Request("draw", {{"object", id}, {"format", "emf"}}).Part("picture");
        // The size is asserted first because the next lines read at fixed offsets. The signature
        // stands at byte 40: 4 bytes of record type, 4 of record size and two rectangles of 16
        // bytes come before it.
        ASSERT_GT(emf.size(), 88);
        EXPECT_EQ(qFromLittleEndian<quint32>(emf.constData()), 1u); // EMR_HEADER
        EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
        const EmbedMessage png = server.Request("draw", {{"object", id}, {"format", "png"}});
        EXPECT_EQ(ServerProcess::ExtentOf(png), extent);
        QImage image;
        // Naming the format makes Qt use its PNG reader, so a picture of another kind sent under
        // this name fails here.
        ASSERT_TRUE(image.loadFromData(png.Part("picture"), "PNG"));
        // Offscreen, the screen has 96 dots per inch: a dot is 2540 / 96 hundredths of a millimetre.
        EXPECT_NEAR(image.width() * 2540.0 / 96.0, extent.width(), 14.0);
        // One dot is 2540 / 96, about 26.5 hundredths of a millimetre. The tolerance of 14 is just
        // over half of that, so the picture may differ from the page by no more than rounding to
        // whole dots.
        EXPECT_NEAR(image.height() * 2540.0 / 96.0, extent.height(), 14.0);
        EXPECT_EQ(server.Request("draw", {{"object", id}, {"format", "gif"}}).String("error"), "format");
    }
    // One server, many objects.
    EXPECT_EQ(ids.size(), 2u);
}

TEST(EmbedServerTest, LoadingTakesTheStreamOrTheWholeFileAndRefusesAnythingElse) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    const QByteArray contents = PondContents();
    // Without this check an unreadable fixture could go unnoticed in the comparisons below, since
    // a reply without a native part reads as empty too.
    ASSERT_FALSE(contents.isEmpty());
    // The first round sends the bare stream, the second the whole compound file around it. Both
    // must save as the same bare stream, so the wrapping does not survive a load.
    for (const QByteArray& native : {contents, FixtureFile("wordsearch/pond.pzl")}) {
        const EmbedMessage loaded = server.Load("BramblyWordSearch", native);
        ASSERT_TRUE(EmbedClient::Ok(loaded)) << EmbedClient::Message(loaded).toStdString();
        const EmbedMessage saved = server.Request("save", {{"object", ServerProcess::ObjectOf(loaded)}});
        // An object nobody has edited is saved byte for byte as it was loaded, so opening and
        // saving in a container does not alter its data.
        EXPECT_EQ(saved.Part("native"), contents);
    }
    // These bytes are neither a compound file nor a document stream. The short "error" code is
    // what a program compares; the message is the text for people, and only its end is checked, so
    // it may begin with something more.
    const EmbedMessage garbage = server.Load("BramblyWordSearch", "not a puzzle");
    EXPECT_FALSE(EmbedClient::Ok(garbage));
    EXPECT_EQ(garbage.String("error"), "format");
    EXPECT_TRUE(EmbedClient::Message(garbage).endsWith("Unexpected file format."))
        << garbage.String("message").toStdString();
    // A word search is no crossword: the crossword reader's own message comes back.
    const EmbedMessage wrongType = server.Load("BramblyCrossword", contents);
    // The bytes are a valid document here and only the type is wrong, yet the code is the same
    // "format" as for garbage.
    EXPECT_EQ(wrongType.String("error"), "format");
    EXPECT_TRUE(EmbedClient::Message(wrongType).contains("Unexpected file format."));

    // From here each request has one fault, and the code tells which: the type, the object number,
    // the request's name or its arguments.
    EXPECT_EQ(server.Request("create", {{"type", "BramblyMaze"}}).String("error"), "type");
    // Only two loads have succeeded on this server, so number 99 belongs to no object.
    EXPECT_EQ(server.Request("extent", {{"object", 99}}).String("error"), "object");
    EXPECT_EQ(server.Request("frobnicate").String("error"), "unknown");
    // The type is a valid one, so the missing native part is the only thing left to refuse.
    EXPECT_EQ(server.Request("load", {{"type", "BramblyWordSearch"}}).String("error"), "argument");
    // Two native parts: which one counts is not guessed.
    EXPECT_EQ(
        server.Request("load", {{"type", "BramblyWordSearch"}}, {{"native", contents}, {"native", contents}})
            .String("error"),
        "argument");
    // Refusals leave the connection as it was.
    EXPECT_TRUE(EmbedClient::Ok(server.Request("hello")));
}

TEST(EmbedServerTest, HidingTheWordListShortensTheExtentAtTheNextUpdate) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    const EmbedMessage loaded = server.Load("BramblyWordSearch", PondContents());
    ASSERT_TRUE(EmbedClient::Ok(loaded));
    const int id = ServerProcess::ObjectOf(loaded);
    const QSize before = ServerProcess::ExtentOf(loaded);

    // The reply is asked only whether the command was handled. The new extent comes with the
    // "changed" event, so the test must wait for that before it compares sizes.
    const EmbedMessage command = server.Request("command", {{"object", id}, {"command", Cmd::ShowClues}});
    EXPECT_TRUE(command.header.value("handled").toBool());
    // Passing the id matters: WaitForEvent takes 0 as any object. It drops the events it passes
    // over, and gives up after ten seconds or when the server has ended.
    const auto changed = server.WaitForEvent("changed", id);
    ASSERT_TRUE(changed.has_value());
    const QSize after = ServerProcess::ExtentOf(*changed);
    // The word list costs the page height and no width. The strict comparison of heights fails if
    // the event still carries the old page.
    EXPECT_EQ(after.width(), before.width());
    EXPECT_LT(after.height(), before.height());
    EXPECT_EQ(ServerProcess::ExtentOf(server.Request("extent", {{"object", id}})), after);
    EXPECT_TRUE(changed->Part("picture").contains("<svg"));

    // The native data of the update is the changed document.
    const EmbedMessage again = server.Load("BramblyWordSearch", changed->Part("native"));
    // The second object has the shorter extent straight from loading, so the hidden list is stored
    // in the document and is not just a state of the running object.
    EXPECT_EQ(ServerProcess::ExtentOf(again), after);
    // A command nobody has is not run and changes nothing.
    EXPECT_FALSE(server.Request("command", {{"object", id}, {"command", Cmd::Layout}})
                     .header.value("handled")
                     .toBool());
}

TEST(EmbedServerTest, ACopiedObjectHoldsTheWholeDocument) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    const int id = ServerProcess::ObjectOf(server.Load("BramblyWordSearch", PondContents()));
    // The letters are changed before copying so that the copy can be told from the fixture file.
    // Otherwise a server that returned the file it was given would pass.
    server.Request("command", {{"object", id}, {"command", Cmd::Redo}});
    ASSERT_TRUE(server.WaitForEvent("changed", id).has_value());

    // What a container copies is the native data; pasting loads it as a second object.
    const QByteArray copied = server.Request("save", {{"object", id}}).Part("native");
    const int copy = ServerProcess::ObjectOf(server.Load("BramblyWordSearch", copied));
    // The first object stays open beside the copy, and the later object has the higher number.
    ASSERT_GT(copy, id);
    // Saving the copy gives the copied bytes again, so another round of copying and pasting loses
    // nothing.
    EXPECT_EQ(server.Request("save", {{"object", copy}}).Part("native"), copied);

    ScriptedPrompter quiet;
    // From here the documents are read in the test's own process, without the server, so that
    // their fields can be compared directly.
    CPuzzleDoc original, pasted;
    ASSERT_TRUE(original.ReadContents(PondContents()));
    ASSERT_TRUE(pasted.ReadContents(copied));
    // The loop below runs over the original's words only; it is the equal count that rules out
    // extra words in the copy.
    EXPECT_EQ(pasted.NoWords, original.NoWords);
    for (int k = 0; k < original.NoWords; ++k)
        EXPECT_EQ(pasted.Word(k), original.Word(k));
    EXPECT_EQ(pasted.ShapeMask, original.ShapeMask);
    EXPECT_EQ(pasted.Page().Title, original.Page().Title);
    EXPECT_NE(pasted.GridLetters, original.GridLetters); // the Redo made before the copy is in it
}

TEST(EmbedServerTest, ClosingAChangedObjectSendsItBackFirst) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    // This crossword is never changed. It shows later that closing its neighbour leaves it usable,
    // and that a newly created object counts as clean.
    const int kept = ServerProcess::ObjectOf(server.Create("BramblyCrossword"));
    const int id = ServerProcess::ObjectOf(server.Create("BramblyWordSearch"));
    server.Request("command", {{"object", id}, {"command", Cmd::ShowGrid}});
    const auto changed = server.WaitForEvent("changed", id);
    ASSERT_TRUE(changed.has_value());
    // The queue is emptied so that whatever stands in it after the close was sent because of the
    // close.
    server.events.clear();

    EXPECT_TRUE(EmbedClient::Ok(server.Request("close", {{"object", id}})));
    // There is no waiting here: the "saved" event must have arrived by the time the close request
    // returns. A container can therefore drop the object on the reply without losing the last
    // changes.
    ASSERT_FALSE(server.events.empty());
    const EmbedMessage saved = server.events.front();
    EXPECT_EQ(saved.String("event"), "saved");
    // Nothing was altered after the "changed" event, so the data sent on closing must equal the
    // data it carried.
    EXPECT_EQ(saved.Part("native"), changed->Part("native"));
    // A closed object's number is refused with the same code as one that was never given out.
    EXPECT_EQ(server.Request("extent", {{"object", id}}).String("error"), "object");
    // The other object is untouched, and a clean object closes without a word.
    server.events.clear();
    EXPECT_TRUE(EmbedClient::Ok(server.Request("close", {{"object", kept}})));
    // An event would have been delivered by the time the request returned, as it was above, so an
    // empty queue means that none was sent.
    EXPECT_TRUE(server.events.empty());
}

TEST(EmbedServerTest, TheServerEndsWhenItsContainerGoesAway) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    // The object is made only to be open when the container goes; its number is not needed. An
    // open object must not keep the server running.
    ServerProcess::ObjectOf(server.Create("BramblyWordSearch"));
    const pid_t pid = pid_t(server.client.ServerProcessId());
    ASSERT_GT(pid, 0);
    // The container's end closes without a word: the server notices and ends by itself.
    QProcess* process = server.client.findChild<QProcess*>();
    ASSERT_NE(process, nullptr);
    // Only the server's standard input ends; no signal is sent and its output stays connected. A
    // normal exit with code 0 therefore shows that the server ended by itself at the end of its
    // input.
    process->closeWriteChannel();
    EXPECT_TRUE(process->waitForFinished(10000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
}

TEST(EmbedServerTest, AServerThatDiesFailsEveryLaterRequestAndSaysSoOnce) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    const EmbedMessage made = server.Create("BramblyWordSearch");
    ::kill(pid_t(server.client.ServerProcessId()), SIGKILL);
    // SIGKILL cannot be caught, so the server has no chance to answer or save. The reply has to
    // come from the client itself. The object number is read from the earlier reply and needs no
    // server.
    const EmbedMessage after = server.Request("save", {{"object", ServerProcess::ObjectOf(made)}});
    EXPECT_FALSE(EmbedClient::Ok(after));
    EXPECT_EQ(after.String("error"), "connection");
    EXPECT_TRUE(after.Part("native").isEmpty());
    // The loss is signalled once, at the first failure. The later hello fails with the same code,
    // but the count stays at 1.
    EXPECT_EQ(server.lost.size(), 1);
    EXPECT_EQ(server.Request("hello").String("error"), "connection");
    EXPECT_EQ(server.lost.size(), 1);
}

TEST(EmbedServerTest, TheProtocolDocumentsExampleContainerWorks) {
    // A container written from docs/embedding-protocol.md alone, in another language.
    const QString python = QStandardPaths::findExecutable("python3");
    // A machine without python3 fails this test instead of skipping it.
    ASSERT_FALSE(python.isEmpty()) << "python3 is not installed (Debian package python3)";
    QTemporaryDir out;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The settings directory is the temporary one, so the run does not depend on the user's own
    // settings, and what it writes there goes away with the directory.
    env.insert("XDG_CONFIG_HOME", out.path());
    p.setProcessEnvironment(env);
    p.start(python, {QDir(TEST_SOURCE_ROOT).filePath("docs/embedding-example.py"), PUZZLE_PATH, out.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The output's last line break would give a fourth, empty entry; skipping empty parts keeps
    // the count at the three lines printed.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("BramblyWordSearch 1 "));
    EXPECT_TRUE(lines[1].startsWith("changed "));
    EXPECT_TRUE(lines[2].startsWith("BramblyCrossword 2 "));
    QFile native(QDir(out.path()).filePath("BramblyCrossword.xwd.native"));
    ASSERT_TRUE(native.open(QIODevice::ReadOnly));
    EXPECT_TRUE(native.readAll().startsWith("XWRD"));
    // The size of a missing file is 0, so this checks that the file exists as well as that it has
    // content.
    EXPECT_TRUE(QFileInfo(QDir(out.path()).filePath("BramblyWordSearch-changed.svg")).size() > 0);
}

TEST(EmbedServerTest, APngComesAtTheResolutionOrSizeAskedForAndAPictureThatCannotBeMadeIsAnError) {
    ServerProcess server;
    ASSERT_TRUE(server.started);
    const EmbedMessage made = server.Create("BramblyWordSearch", "png");
    ASSERT_TRUE(EmbedClient::Ok(made));
    const int id = ServerProcess::ObjectOf(made);
    // This picture, made with neither resolution nor size given, is the yardstick for the ones
    // below.
    const QImage screen = QImage::fromData(made.Part("picture"), "PNG");
    ASSERT_FALSE(screen.isNull());
    // The fields are taken by value so that the object's number can be added to them. No format is
    // added, and the callers below expect a PNG when they name none.
    auto draw = [&](QJsonObject fields) {
        fields.insert("object", id);
        return server.Request("draw", fields);
    };
    // Reads the size that the reply states in its header. Missing values give 0 by 0, which no
    // decoded image can match.
    auto pixels = [](const EmbedMessage& m) {
        const QJsonObject p = m.header.value("pixels").toObject();
        return QSize(p.value("width").toInt(), p.value("height").toInt());
    };

    // Twice the resolution: about twice the size (fonts are realised at it, as on a printer, and
    // their widths do not scale exactly).
    const EmbedMessage fine = draw({{"dpi", 192}});
    ASSERT_TRUE(EmbedClient::Ok(fine)) << EmbedClient::Message(fine).toStdString();
    const QImage fineImage = QImage::fromData(fine.Part("picture"), "PNG");
    // The allowance is a fifth of the screen picture's width: for one 800 dots wide, anything from
    // 1440 to 1760 passes.
    EXPECT_NEAR(fineImage.width(), 2 * screen.width(), screen.width() / 5);
    EXPECT_EQ(fineImage.size(), pixels(fine));
    EXPECT_EQ(ServerProcess::ExtentOf(fine), ServerProcess::ExtentOf(made)) << "the extent is the page's";

    // A size: fitted into it, proportions kept, one side exactly.
    const EmbedMessage sized = draw({{"size", QJsonObject{{"width", 1000}, {"height", 5000}}}});
    ASSERT_TRUE(EmbedClient::Ok(sized)) << EmbedClient::Message(sized).toStdString();
    const QImage sizedImage = QImage::fromData(sized.Part("picture"), "PNG");
    // The box is five times as high as it is wide, so the width is the limit for an ordinary page:
    // one of 800 by 1100 dots would become 1000 by 1375, well inside the 5000.
    EXPECT_EQ(sizedImage.width(), 1000);
    EXPECT_NEAR(double(sizedImage.height()) / sizedImage.width(), double(screen.height()) / screen.width(),
                0.02);

    // The rows cover conflicting, out of range, fractional and incomplete fields. 96.5 lies
    // between accepted resolutions and fails only for its fraction. 1e308 is a valid double but
    // beyond any int, so the range has to be judged before a conversion. A vector picture has no
    // dots for a resolution to apply to.
    struct Refused {
        const char* name;
        QJsonObject fields;
    } refused[] = {
        {"both", {{"dpi", 192}, {"size", QJsonObject{{"width", 10}, {"height", 10}}}}},
        {"dpi out of range", {{"dpi", 100000}}},
        {"dpi not whole", {{"dpi", 96.5}}},
        {"huge dpi", {{"dpi", 1e308}}},
        {"size over the cap", {{"size", QJsonObject{{"width", 9000}, {"height", 9000}}}}},
        {"size without height", {{"size", QJsonObject{{"width", 10}}}}},
        {"a vector picture", {{"format", "svg"}, {"dpi", 192}}},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(draw(r.fields).String("error"), "argument");
    }

    // A page far beyond the raster cap at any resolution: its PNG is an error with the reason, its
    // vector pictures are made, and the load itself keeps the native data with the reason.
    const EmbedMessage huge =
        server.Load("BramblyCrossword", FixtureFile("fuzz/page_drawer/grid-font-widened-to-the-limit.xwd"), "png");
    ASSERT_TRUE(EmbedClient::Ok(huge)) << EmbedClient::Message(huge).toStdString();
    bool hasPicture = true;
    // Part returns empty bytes for a missing part, so the flag is needed to tell missing from
    // empty. It starts as true, so the client must actually clear it.
    huge.Part("picture", &hasPicture);
    EXPECT_FALSE(hasPicture);
    EXPECT_FALSE(huge.String("pictureError").isEmpty());
    EXPECT_FALSE(huge.Part("native").isEmpty());
    const int hugeId = ServerProcess::ObjectOf(huge);
    const EmbedMessage failed = server.Request("draw", {{"object", hugeId}});
    // The request itself is in order and the page is the obstacle, so the code is "failed" and not
    // "argument" as in the table above.
    EXPECT_EQ(failed.String("error"), "failed");
    EXPECT_TRUE(failed.String("message").contains("dots")) << failed.String("message").toStdString();
    for (const char* format : {"svg", "emf"}) {
        SCOPED_TRACE(format);
        const EmbedMessage vector = server.Request("draw", {{"object", hugeId}, {"format", format}});
        ASSERT_TRUE(EmbedClient::Ok(vector)) << EmbedClient::Message(vector).toStdString();
        // 100 bytes is more than the shortest EMF header of 88, so a bare header would not pass as
        // a picture.
        EXPECT_GT(vector.Part("picture").size(), 100);
    }
}
