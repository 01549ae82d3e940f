// In place inside another program's window, as a person meets it on a desktop with a window
// manager: the container is a plain X window this test makes itself (no toolkit, as a Tk canvas
// or an xterm), the real editor serves it, and clicks and keys go through the X server. The
// keyboard must stay with the object after a click in it, and a container that speaks XEmbed can
// hand the keyboard over and be asked for it.
#include "../puzzle/embed/ServerProcess.h"
#include "X11Display.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {
constexpr quint32 kXEmbedRequestFocus = 3;
constexpr quint32 kXEmbedFocusIn = 4;
constexpr quint32 kXEmbedFocusOut = 5;
constexpr quint32 kXEmbedWindowActivate = 1;
constexpr quint32 kXEmbedEmbeddedNotify = 0;

// The foreign container: one top-level X window of a connection of its own.
class XContainer {
public:
    explicit XContainer(const QString& display) {
        c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        window = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 640, 520, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const char title[] = "foreign container";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            sizeof title - 1, title);
        xcb_map_window(c, window);
        xcb_flush(c);
        xembed = Atom("_XEMBED");
        xembedInfo = Atom("_XEMBED_INFO");
    }
    ~XContainer() {
        if (c)
            xcb_disconnect(c);
    }
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return atom;
    }
    std::string Debug() {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        std::string s = "map_state " + std::to_string(a ? a->map_state : -1) + " parent " + std::to_string(tree ? tree->parent : 0) + " root " + std::to_string(root);
        free(a); free(tree);
        return s;
    }
    bool Viewable() {
        xcb_map_window(c, window);
        xcb_flush(c);
        QTest::qWait(50);
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        return viewable;
    }
    std::vector<xcb_window_t> Children(xcb_window_t of) {
        std::vector<xcb_window_t> list;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, of), nullptr);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            list.assign(children, children + xcb_query_tree_children_length(tree));
        }
        free(tree);
        return list;
    }
    xcb_window_t Focus() {
        xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t w = f ? f->focus : 0;
        free(f);
        return w;
    }
    // Whether w is inside (or is) ancestor.
    bool Within(xcb_window_t w, xcb_window_t ancestor) {
        for (int depth = 0; w != 0 && depth < 32; ++depth) {
            if (w == ancestor)
                return true;
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            w = tree && w != tree->root ? tree->parent : 0;
            free(tree);
        }
        return false;
    }
    QPoint OnScreen(QPoint local) {
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, root, int16_t(local.x()), int16_t(local.y())), nullptr);
        const QPoint p = t ? QPoint(t->dst_x, t->dst_y) : local;
        free(t);
        return p;
    }
    void SendXEmbed(xcb_window_t to, quint32 message, quint32 detail = 0, quint32 data1 = 0) {
        xcb_client_message_event_t e;
        memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = to;
        e.type = xembed;
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = message;
        e.data.data32[2] = detail;
        e.data.data32[3] = data1;
        xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c);
    }
    // The XEmbed messages the container's window has been sent so far.
    std::vector<quint32> XEmbedMessages() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->type == xembed && m->window == window)
                    received.push_back(m->data.data32[1]);
            }
            free(e);
        }
        return received;
    }
    std::vector<quint32> Property(xcb_window_t w, xcb_atom_t atom) {
        std::vector<quint32> values;
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_ANY, 0, 8), nullptr);
        if (p && p->format == 32) {
            const auto* v = static_cast<const quint32*>(xcb_get_property_value(p));
            values.assign(v, v + xcb_get_property_value_length(p) / 4);
        }
        free(p);
        return values;
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_window_t window = 0;
    xcb_atom_t xembed = 0;
    xcb_atom_t xembedInfo = 0;
    std::vector<quint32> received;
};

class ForeignContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(X11Display::Failure().isEmpty()) << X11Display::Failure().toStdString();
        display = qEnvironmentVariable("DISPLAY");
        QString why;
        ASSERT_TRUE(windowManager.StartOn(display, &why)) << why.toStdString();
        container = std::make_unique<XContainer>(display);
        ASSERT_FALSE(xcb_connection_has_error(container->c));
        ASSERT_TRUE(QTest::qWaitFor([&] { return container->Viewable(); }, 5000)) << container->Debug();
        QProcessEnvironment env;
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        server = std::make_unique<ServerProcess>(env);
        ASSERT_TRUE(server->started) << server->client.ErrorText().toStdString();
        const EmbedMessage made = server->Create("BramblyWordSearch");
        ASSERT_TRUE(EmbedClient::Ok(made));
        object = ServerProcess::ObjectOf(made);
        const EmbedMessage active =
            server->Request("activate", {{"object", object},
                                         {"window", qint64(container->window)},
                                         {"rect", QJsonObject{{"x", 40}, {"y", 40}, {"width", 400}, {"height", 400}}}});
        ASSERT_TRUE(EmbedClient::Ok(active)) << EmbedClient::Message(active).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return container->Children(container->window).size() == 1; }, 5000));
        objectWindow = container->Children(container->window).front();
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
    xcb_window_t objectWindow = 0;
};
} // namespace

TEST_F(ForeignContainerTest, TheObjectKeepsTheKeyboardAfterClicksInIt) {
    EXPECT_TRUE(ObjectHasKeyboard()) << "activation gives the object the keyboard";
    QString why;
    // A click on the page, then on the resize bar's band: the window manager focuses the
    // container's top-level window for each, and the object takes the keyboard back after it.
    for (QPoint at : {QPoint(200, 200), QPoint(36, 240)}) {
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
