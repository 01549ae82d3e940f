/*
 * Marks the object's window as embeddable, then listens in Qt's native event stream for the
 * container's _XEMBED messages. The constructor sets the connection, the atom and the event filter
 * together, and a null connection_ afterwards means there is no X11 or no window. An
 * EmbeddedNotify message fills embedder_, which decides whether TakeFocus also asks the container
 * for the focus. Both a click and the container's FocusIn end in SetInputFocus.
 */
#include "embed/XEmbedClient.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
// Waits for the server's answer. The 0 creates the atom if it does not exist yet, and a failed
// request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}
} // namespace

XEmbedClient::XEmbedClient(quint32 window, quint32 container, QObject* parent)
    : QObject(parent), window_(window), container_(container) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || window_ == 0)
        return;
    auto* c = x11->connection();
    connection_ = c;
    xembedAtom_ = Atom(c, "_XEMBED");
    const xcb_atom_t info = Atom(c, "_XEMBED_INFO");
    const quint32 data[2] = {kVersion, kMapped};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, info, info, 32, 2, data);
    xcb_flush(c);
    qGuiApp->installNativeEventFilter(this);
}

XEmbedClient::~XEmbedClient() {
    if (connection_ && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

// Does not check connection_, so callers must, and does not flush: in TakeFocus the flush in
// SetInputFocus sends both requests.
void XEmbedClient::Send(quint32 to, Message message, quint32 time, quint32 detail) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = to;
    event.type = xembedAtom_;
    event.data.data32[0] = time;
    event.data.data32[1] = message;
    event.data.data32[2] = detail;
    xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

void XEmbedClient::SetInputFocus(quint32 time) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window_, time);
    xcb_flush(c);
}

void XEmbedClient::TakeFocus(quint32 time) {
    if (!connection_)
        return;
    // embedder_ stays 0 until EmbeddedNotify arrives, so a container without XEmbed gets no
    // request.
    if (embedder_ != 0)
        Send(embedder_, RequestFocus, time);
    SetInputFocus(time);
}

bool XEmbedClient::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit marks events made with SendEvent, as these messages are: 161 & 0x7f gives 33,
    // the client message type.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto* client = reinterpret_cast<xcb_client_message_event_t*>(event);
    if (client->window != window_ || client->type != xembedAtom_ || client->format != 32)
        return false;
    const quint32 time = client->data.data32[0];
    switch (client->data.data32[1]) {
    case EmbeddedNotify:
        // The embedder is named in the message; a container that says nothing is its parent.
        embedder_ = client->data.data32[3] != 0 ? client->data.data32[3] : container_;
        break;
    case FocusIn:
        if (connection_)
            SetInputFocus(time);
        Q_EMIT FocusGiven();
        break;
    default:
        break;
    }
    // Qt's own handling of the messages follows ours.
    return false;
}
