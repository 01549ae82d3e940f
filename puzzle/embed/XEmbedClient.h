#pragma once
// The object's side of the XEmbed protocol on its in-place window, so that a container built on a
// toolkit's embedding (a GTK socket, a Qt window container) can hand the keyboard over: the window
// carries _XEMBED_INFO (version 0, mapped), the container's XEMBED_EMBEDDED_NOTIFY and FOCUS_IN
// messages are followed (the others ask nothing of the object), and a click in the object asks the
// container for the focus (XEMBED_REQUEST_FOCUS). Containers that do not speak XEmbed (a plain X
// window, a Tk canvas, an xterm) get the same keyboard behaviour: the window takes the X input focus
// itself, with the time of the event that caused it, so that it never loses to a window manager's
// older focus change nor steals the focus with a later one.
#include <QAbstractNativeEventFilter>
#include <QObject>

class XEmbedClient : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // XEmbed messages (the second data word of an _XEMBED client message).
    enum Message : quint32 {
        EmbeddedNotify = 0,
        WindowActivate = 1,
        WindowDeactivate = 2,
        RequestFocus = 3,
        FocusIn = 4,
        FocusOut = 5,
    };
    static constexpr quint32 kVersion = 0;
    static constexpr quint32 kMapped = 1; // the _XEMBED_INFO flag

    // window: the object's X window, a child of the container's window container. Does nothing
    // off X11.
    XEmbedClient(quint32 window, quint32 container, QObject* parent = nullptr);
    ~XEmbedClient() override;

    // Gives the object's window the X input focus at time (an X server time; 0: now), asking the
    // container for it first when the container speaks XEmbed.
    void TakeFocus(quint32 time);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // The container handed the keyboard to the object (XEMBED_FOCUS_IN).
    void FocusGiven();

private:
    void Send(quint32 to, Message message, quint32 time, quint32 detail = 0);
    void SetInputFocus(quint32 time);

    void* connection_ = nullptr; // xcb_connection_t
    quint32 window_ = 0;
    quint32 container_ = 0;
    quint32 embedder_ = 0;
    quint32 xembedAtom_ = 0;
};
