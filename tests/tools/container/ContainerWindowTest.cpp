// The reference container with the real editor behind it (offscreen: everything but in-place
// activation): objects of both kinds round-trip through its own file, a copy holds the whole
// document, and an editor that dies leaves the page as it was.
#include "ContainerWindow.h"
#include "EmbedClient.h"
#include "PageCanvas.h"
#include "crossword/CXWordDoc.h"
#include "embed/PageClipboard.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {
class ContainerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("PUZZLE_PROGRAM", PUZZLE_PATH);
        ContainerWindow::SetNoticeHandler([this](const QString& text) { notices << text; });
        ContainerWindow::SetQuestionHandler([](const QString&) { return int(QMessageBox::No); });
        window = std::make_unique<ContainerWindow>();
    }
    void TearDown() override {
        window.reset();
        ContainerWindow::SetNoticeHandler({});
        ContainerWindow::SetQuestionHandler({});
    }
    // Every reply the window waits for has come and been taken.
    static bool Settle(ContainerWindow& w) {
        return QTest::qWaitFor([&] { return w.Client().Waiting() == 0; }, 20000);
    }
    // The editor's change of the object's page, as a command of its menu would make it.
    bool Change(ContainerWindow& w, int index, int command) {
        const QByteArray picture = w.Document().items[index].picture;
        w.Client().Request("command", {{"object", w.Document().items[index].object}, {"command", command}});
        return QTest::qWaitFor([&] { return w.Document().items[index].picture != picture; }, 10000);
    }

    QTemporaryDir dir;
    ScriptedPrompter quiet;
    QStringList notices;
    std::unique_ptr<ContainerWindow> window;
};
} // namespace

TEST_F(ContainerWindowTest, ObjectsOfBothKindsComeBackFromThePagesFile) {
    ASSERT_TRUE(window->InsertObject("BramblyWordSearch")) << notices.join('\n').toStdString();
    ASSERT_TRUE(window->InsertObject("BramblyCrossword"));
    ASSERT_TRUE(Settle(*window));
    ASSERT_EQ(window->Document().items.size(), 2) << notices.join('\n').toStdString();
    ASSERT_TRUE(Change(*window, 0, 32775)); // Redo: new letters
    ASSERT_TRUE(Change(*window, 1, 32794)); // Fill Background
    const QString path = dir.filePath("page.pzc");
    ASSERT_TRUE(window->SaveTo(path));
    EXPECT_FALSE(window->IsModified());
    const ContainerDocument saved = window->Document();

    ContainerWindow reopened;
    ASSERT_TRUE(reopened.OpenFile(path)) << notices.join('\n').toStdString();
    ASSERT_EQ(reopened.Document().items.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ContainerItem& a = saved.items[i];
        const ContainerItem& b = reopened.Document().items[i];
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.rect, a.rect);
        EXPECT_EQ(b.native, a.native);
        EXPECT_EQ(b.picture, a.picture); // shown before the editor runs
        EXPECT_EQ(b.object, 0);
        // And the editor takes the data back.
        ASSERT_TRUE(reopened.OpenObject(i)) << notices.join('\n').toStdString();
        ASSERT_TRUE(Settle(reopened));
        EXPECT_GT(reopened.Document().items[i].object, 0);
        EXPECT_TRUE(reopened.Document().items[i].open);
    }
    ScriptedPrompter read;
    CPuzzleDoc search;
    ASSERT_TRUE(search.ReadContents(reopened.Document().items[0].native));
    CXWordDoc xword;
    ASSERT_TRUE(xword.ReadContents(reopened.Document().items[1].native));
    EXPECT_NE(xword.Page().FillBackGround, CXWordDoc().Page().FillBackGround);
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
}

TEST_F(ContainerWindowTest, ACopyOfAnObjectIsAWholeDocumentOfItsOwn) {
    ASSERT_TRUE(window->InsertObject("BramblyWordSearch"));
    ASSERT_TRUE(Settle(*window));
    ASSERT_TRUE(Change(*window, 0, 32775));
    ASSERT_TRUE(window->CopyItem(0));
    ASSERT_TRUE(Settle(*window));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Other programs read the picture; the editor reads the whole document.
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    const auto asDocument = PageClipboard::Paste(data);
    ASSERT_TRUE(asDocument.has_value());
    EXPECT_EQ(asDocument->contents, window->Document().items[0].native);

    ASSERT_TRUE(window->Paste());
    ASSERT_EQ(window->Document().items.size(), 2);
    EXPECT_EQ(window->Document().items[1].native, window->Document().items[0].native);
    EXPECT_EQ(window->Document().items[1].rect, window->Document().items[0].rect.translated(16, 16));
    // The copy lives on by itself: a change of the original leaves it alone.
    const QByteArray copy = window->Document().items[1].native;
    ASSERT_TRUE(Change(*window, 0, 32787));
    window->SaveTo(dir.filePath("two.pzc"));
    EXPECT_EQ(window->Document().items[1].native, copy);
    EXPECT_NE(window->Document().items[0].native, copy);
}

TEST_F(ContainerWindowTest, APuzzleCopiedInTheEditorPastesAsAnObject) {
    ScriptedPrompter read;
    CXWordDoc doc;
    doc.OnNewDocument(false);
    doc.Page().Title = "From the editor";
    QGuiApplication::clipboard()->setMimeData(PageClipboard::Copy(doc));
    ASSERT_TRUE(window->Paste()) << notices.join('\n').toStdString();
    ASSERT_TRUE(Settle(*window));
    ASSERT_EQ(window->Document().items.size(), 1);
    EXPECT_EQ(window->Document().items[0].type, "BramblyCrossword");
    EXPECT_EQ(window->Document().items[0].native, doc.WriteContents());
    EXPECT_GT(window->Document().items[0].object, 0);
}

TEST_F(ContainerWindowTest, AnEditorThatDiesLeavesThePageWithItsLastCopies) {
    ASSERT_TRUE(window->InsertObject("BramblyWordSearch"));
    ASSERT_TRUE(Settle(*window));
    ASSERT_TRUE(window->SaveTo(dir.filePath("page.pzc")));
    const ContainerItem before = window->Document().items[0];
    ::kill(pid_t(window->Client().ServerProcessId()), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 10000));
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("The puzzle editor stopped")) << notices[0].toStdString();
    const ContainerItem after = window->Document().items[0];
    EXPECT_EQ(after.native, before.native);
    EXPECT_EQ(after.picture, before.picture);
    EXPECT_EQ(after.object, 0);
    // The next use starts the editor again and loads the object from the page's copy.
    notices.clear();
    ASSERT_TRUE(window->OpenObject(0)) << notices.join('\n').toStdString();
    ASSERT_TRUE(Settle(*window));
    EXPECT_GT(window->Document().items[0].object, 0);
}

// A slow editor (here a stand-in whose loads take a second) never holds the window up: a request
// returns at once, the page goes on showing the object's last picture, and the new state is taken
// when its reply comes.
TEST_F(ContainerWindowTest, TheWindowGoesOnWhileARequestIsAnsweredAndShowsTheLastPicture) {
    QFile::copy(QDir(TEST_SOURCE_ROOT).filePath("tests/tools/container/slow_server.py"),
                dir.filePath("slow"));
    QFile::setPermissions(dir.filePath("slow"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PUZZLE_PROGRAM", dir.filePath("slow").toLocal8Bit());
    ContainerDocument page;
    ContainerItem item;
    item.type = "BramblyWordSearch";
    item.rect = QRect(40, 40, 100, 100);
    item.extent = QSize(2646, 2646);
    item.native = "Puzz";
    item.pictureFormat = "svg";
    item.picture = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                   "height=\"10\" fill=\"#0000ff\"/></svg>";
    page.items = {item};
    QString error;
    ASSERT_TRUE(page.Write(dir.filePath("page.pzc"), &error)) << error.toStdString();
    ASSERT_TRUE(window->OpenFile(dir.filePath("page.pzc"))) << notices.join('\n').toStdString();

    ASSERT_TRUE(window->OpenObject(0));
    // The load is under way and the window's own events are served meanwhile.
    EXPECT_EQ(window->Client().Waiting(), 1);
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    QTest::qWait(100);
    EXPECT_TRUE(served);
    EXPECT_EQ(window->Document().items[0].object, 0);
    EXPECT_EQ(window->Canvas()->grab().toImage().pixelColor(90, 90), QColor(Qt::blue)) << "the last picture";

    ASSERT_TRUE(Settle(*window));
    EXPECT_EQ(window->Document().items[0].object, 1);
    EXPECT_TRUE(window->Document().items[0].open);
    EXPECT_EQ(window->Canvas()->grab().toImage().pixelColor(90, 90), QColor(Qt::green)) << "the new picture";
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
}

// A request too large to send is answered as a failure at once, not waited for.
TEST(EmbedClientTest, ARequestTooLargeToSendFailsAtOnce) {
    EmbedClient client;
    ASSERT_TRUE(client.Start(QStringLiteral(PUZZLE_PATH))) << client.ErrorText().toStdString();
    const QString huge(int(EmbedMessage::kMaxHeader) + 1, QLatin1Char('x'));
    const EmbedMessage reply = client.Request(QStringLiteral("hello"), {{QStringLiteral("padding"), huge}}, {}, 60000);
    EXPECT_FALSE(EmbedClient::Ok(reply));
    EXPECT_TRUE(client.IsRunning());
}
