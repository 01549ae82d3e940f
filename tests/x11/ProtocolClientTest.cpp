// A second container, written in Python from docs/embedding-protocol.md alone, checks every
// behaviour the document promises against the real server, in place included: it embeds the
// objects in a plain X window this test makes for it.
#include "X11Display.h"
#include "XContainer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(ProtocolClientTest, AClientWrittenFromTheDocumentPassesEveryCheck) {
    ASSERT_TRUE(X11Display::Failure().isEmpty()) << X11Display::Failure().toStdString();
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty()) << "python3 is not installed (Debian package python3)";
    const QDir tests = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("..");
    XContainer container(qEnvironmentVariable("DISPLAY"));
    ASSERT_FALSE(xcb_connection_has_error(container.c));
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.Viewable(); }, 5000));

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(python, {tests.filePath("puzzle/embed/protocol_client.py"), PUZZLE_PATH,
                          tests.filePath("fixtures/fuzz/page_drawer/grid-font-widened-to-the-limit.xwd"),
                          QString::number(container.window)});
    ASSERT_TRUE(client.waitForStarted());
    // The X connection of the container stays served while the client works.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 120000));
    const QString output = QString::fromUtf8(client.readAll());
    EXPECT_EQ(client.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.trimmed().endsWith("0 checks failed")) << output.toStdString();
}
