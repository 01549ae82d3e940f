// In place inside another program's window, as a person meets it on a desktop with a window
// manager: the container is a plain X window this test makes itself (no toolkit, as a Tk canvas
// or an xterm), the real editor serves it, and clicks and keys go through the X server. The
// keyboard must stay with the object after a click in it, and a container that speaks XEmbed can
// hand the keyboard over and be asked for it.
#include "../puzzle/embed/ServerProcess.h"
#include "X11Display.h"
#include "XContainer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
constexpr quint32 kXEmbedRequestFocus = 3;
constexpr quint32 kXEmbedFocusIn = 4;
constexpr quint32 kXEmbedFocusOut = 5;
constexpr quint32 kXEmbedWindowActivate = 1;
constexpr quint32 kXEmbedEmbeddedNotify = 0;

class ForeignContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(X11Display::Failure().isEmpty()) << X11Display::Failure().toStdString();
        display = qEnvironmentVariable("DISPLAY");
        QString why;
        ASSERT_TRUE(windowManager.StartOn(display, &why)) << why.toStdString();
        container = std::make_unique<XContainer>(display);
        ASSERT_FALSE(xcb_connection_has_error(container->c));
        ASSERT_TRUE(QTest::qWaitFor([&] { return container->Viewable(); }, 5000));
        QProcessEnvironment env;
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        server = std::make_unique<ServerProcess>(env);
        ASSERT_TRUE(server->started) << server->client.ErrorText().toStdString();
        const EmbedMessage made = server->Create("BramblyWordSearch");
        ASSERT_TRUE(EmbedClient::Ok(made));
        object = ServerProcess::ObjectOf(made);
        const EmbedMessage active = server->Request(
            "activate", {{"object", object},
                         {"window", qint64(container->window)},
                         {"rect", QJsonObject{{"x", 40}, {"y", 60}, {"width", 400}, {"height", 400}}},
                         // The tool bar goes to the window's top-left corner, above the object.
                         {"frame", qint64(container->window)}});
        ASSERT_TRUE(EmbedClient::Ok(active)) << EmbedClient::Message(active).toStdString();
        toolBarHeight = active.header.value("border").toObject().value("top").toInt();
        ASSERT_GT(toolBarHeight, 0);
        // The object's window and the tool bar's.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return container->Children(container->window).size() == 2; }, 5000));
        for (xcb_window_t child : container->Children(container->window)) {
            if (container->Within(container->WindowAt(QPoint(200, 200)), child))
                objectWindow = child;
        }
        ASSERT_NE(objectWindow, 0u);
    }
    void TearDown() override {
        server.reset();
        container.reset();
        windowManager.StopWindowManager();
    }
    bool ObjectHasKeyboard() {
        return QTest::qWaitFor([&] { return container->Within(container->Focus(), objectWindow); }, 3000);
    }
    // Escape, typed on whatever window has the keyboard, ends the activation only when the
    // object has it.
    void EscapeEndsTheActivation() {
        QString why;
        ASSERT_TRUE(X11Display::PressKey("Escape", &why)) << why.toStdString();
        EXPECT_TRUE(server->WaitForEvent("deactivated", object, 5000).has_value())
            << "the key did not reach the object";
    }

    QString display;
    X11Display windowManager;
    std::unique_ptr<XContainer> container;
    std::unique_ptr<ServerProcess> server;
    int object = 0;
    int toolBarHeight = 0;
    xcb_window_t objectWindow = 0;
};
} // namespace

TEST_F(ForeignContainerTest, TheObjectKeepsTheKeyboardAfterClicksInIt) {
    EXPECT_TRUE(ObjectHasKeyboard()) << "activation gives the object the keyboard";
    QString why;
    // A click on the page, on the resize bar's band and on the tool bar (beside its buttons): the
    // window manager focuses the container's top-level window for each, and the object takes the
    // keyboard back after it.
    for (QPoint at : {QPoint(200, 200), QPoint(36, 240), QPoint(3, toolBarHeight / 2)}) {
        SCOPED_TRACE(at.x());
        ASSERT_TRUE(X11Display::Click(container->OnScreen(at), &why)) << why.toStdString();
        QTest::qWait(300);
        EXPECT_TRUE(ObjectHasKeyboard()) << "focus is on window " << container->Focus();
    }
    ASSERT_TRUE(X11Display::Type("abc", &why)) << why.toStdString();
    EXPECT_TRUE(ObjectHasKeyboard());
    EscapeEndsTheActivation();
}

TEST_F(ForeignContainerTest, AnXEmbedContainerHandsTheKeyboardOverAndIsAskedForIt) {
    EXPECT_EQ(container->Property(objectWindow, container->xembedInfo), (std::vector<quint32>{0, 1}))
        << "_XEMBED_INFO: version 0, mapped";
    container->SendXEmbed(objectWindow, kXEmbedEmbeddedNotify, 0, container->window);
    container->SendXEmbed(objectWindow, kXEmbedWindowActivate);
    // The container takes the keyboard for one of its own widgets, then gives it back.
    container->SendXEmbed(objectWindow, kXEmbedFocusOut);
    xcb_set_input_focus(container->c, XCB_INPUT_FOCUS_PARENT, container->window, XCB_CURRENT_TIME);
    xcb_flush(container->c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return container->Focus() == container->window; }, 3000));
    container->SendXEmbed(objectWindow, kXEmbedFocusIn, 0);
    EXPECT_TRUE(ObjectHasKeyboard());

    // A click in the object asks the container for the keyboard.
    QString why;
    ASSERT_TRUE(X11Display::Click(container->OnScreen(QPoint(200, 200)), &why)) << why.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<quint32> got = container->XEmbedMessages();
            return std::find(got.begin(), got.end(), kXEmbedRequestFocus) != got.end();
        },
        3000));
    EXPECT_TRUE(ObjectHasKeyboard());
    EscapeEndsTheActivation();
}
