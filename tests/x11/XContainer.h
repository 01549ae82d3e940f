#pragma once
// A foreign container for the tests: one top-level X window of an X connection of its own, made
// with plain xcb as a program without a toolkit makes it, and the X facts a test asks about it
// (its children, the keyboard focus, properties, the XEmbed messages it is sent).
#include <QPoint>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/xcb.h>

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
        const uint32_t values[] = {screen->white_pixel,
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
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
    // Whether the window shows; a window manager that was still starting may have missed its map
    // request, so it is asked again each time.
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
    // The deepest window under a point of the container's window.
    xcb_window_t WindowAt(QPoint local) {
        xcb_window_t w = window;
        for (int depth = 0; depth < 32; ++depth) {
            xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, window, w, int16_t(local.x()), int16_t(local.y())), nullptr);
            const xcb_window_t child = t ? t->child : 0;
            free(t);
            if (child == 0)
                return w;
            w = child;
        }
        return w;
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
