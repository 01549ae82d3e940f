#pragma once
// What the embedding session asks of the program's windows: an object opened in a window of its
// own, or active in place inside a container's window, its merged menu and its commands. The
// windows implement it; a server without windows has none, and then refuses those requests.
// The windows know nothing of the session: what they have to tell it (an activation ended, a
// resize asked for) goes to the listener the session gives them.
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <functional>

class EmbedObject;

class EmbedHost {
public:
    virtual ~EmbedHost();

    // Shows the object in a window of its own; false with *error for the container.
    virtual bool Open(EmbedObject& object, QString* error) = 0;

    struct Activation {
        quint64 window = 0; // the container window the object sits in
        QRect rect;         // the object's place in that window, in its pixels
        quint64 frame = 0;  // the container window that takes the tool bar; 0 for none
        quint32 time = 0;   // the X server time of the action that activated it; 0 for now
    };
    // Makes the object active in place; the reply gets the in-place menu and the border the tool
    // bar takes. False with *error when it cannot be done.
    virtual bool Activate(EmbedObject& object, const Activation& where, QJsonObject& reply,
                          QString* error) = 0;
    // The container moved or resized the object while it is active in place.
    virtual bool SetPosition(EmbedObject& object, const QRect& rect, QString* error) = 0;
    // The in-place menu of the object with the current state of every command in it.
    virtual QJsonArray InPlaceMenu(EmbedObject& object) = 0;
    // Whether command id is there for the object now, in the routing of its window when it has one.
    virtual bool HasCommand(EmbedObject& object, int id) = 0;
    virtual void RunCommand(EmbedObject& object, int id) = 0;
    // Ends in-place activation, keeping the changes (once an open dialog has closed).
    virtual void Deactivate(EmbedObject& object) = 0;
    virtual bool IsActive(const EmbedObject& object) const = 0;
    // The container lets the object go: its windows close without a question.
    virtual void Release(EmbedObject& object) = 0;
    // Whether a dialog of the editor is open: windows must not go from under it meanwhile.
    virtual bool IsBusy() const = 0;
    // The connection is gone.
    virtual void ConnectionLost() = 0;

    struct Listener {
        std::function<void(int object)> deactivated; // in-place activation ended, changes kept
        std::function<void(int object, const QRect& rect)> resizeRequested; // the resize bar was dragged
    };
    void SetListener(Listener listener) { listener_ = std::move(listener); }

protected:
    Listener listener_;
};
