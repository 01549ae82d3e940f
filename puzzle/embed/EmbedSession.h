#pragma once
// The server side of the embedding protocol (docs/embedding-protocol.md): requests from one
// container come in over a channel, are answered from the object table, or by the program's
// windows through the host, and every change of an object's page goes back to the container as an
// update with the new native data, extent and picture ("update all items").
#include "embed/EmbedMessage.h"
#include "embed/EmbedObjectTable.h"

#include <QObject>
#include <set>

class EmbedChannel;
class EmbedHost;

class EmbedSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kProtocol = 1;

    // The session uses channel (not owned) from now on.
    explicit EmbedSession(EmbedChannel& channel, QObject* parent = nullptr);
    ~EmbedSession() override;

    // The program's windows; without a host, open and in-place requests are refused.
    void SetHost(EmbedHost* host);
    EmbedObjectTable& Objects() { return table_; }
    bool IsConnected() const;

    // The container takes the object's current state as its copy ("saved"). False when it cannot
    // be reached; the object then stays as it is.
    bool UpdateClient(EmbedObject& object);
    // In-place activation ended (Escape, or a click outside): the changes are kept.
    void NotifyDeactivated(EmbedObject& object);
    // The person resized the object in place: the container is asked for that rectangle.
    void RequestPosition(EmbedObject& object, const QRect& rect);

    static QJsonObject RectToJson(const QRect& rect);
    static bool RectFromJson(const QJsonValue& value, QRect& rect);

Q_SIGNALS:
    // The container asked the server to end, or the connection is gone.
    void Finished();

private:
    void OnMessage(const EmbedMessage& request);
    void Dispatch(const EmbedMessage& request);
    void Reply(const EmbedMessage& request, QJsonObject fields = {},
               std::vector<std::pair<QString, QByteArray>> parts = {});
    void Refuse(const EmbedMessage& request, const QString& code, const QString& message);
    // The object named by the request, or null after refusing it.
    EmbedObject* ObjectOf(const EmbedMessage& request);
    bool FormatOf(const EmbedMessage& request, const char* key, ItemPicture::Format& format);
    // The resolution or size a draw request asks for, or false after refusing it.
    bool RasterOf(const EmbedMessage& request, ItemPicture::Format format, ItemPicture::Raster& raster);
    // The type and picture format a create or load request names, or false after refusing it.
    bool KindOf(const EmbedMessage& request, const EmbedType*& type, ItemPicture::Format& format);
    void Adopt(EmbedObject* object);
    void ReplyWithState(const EmbedMessage& request, EmbedObject& object, bool withNative);
    bool SendState(const char* event, EmbedObject& object, const QByteArray& native);
    void QueueUpdate(EmbedObject& object);
    void SendUpdate(int id);

    void OnHello(const EmbedMessage& request);
    void OnCreate(const EmbedMessage& request);
    void OnLoad(const EmbedMessage& request);
    void OnExtent(const EmbedMessage& request);
    void OnDraw(const EmbedMessage& request);
    void OnSave(const EmbedMessage& request);
    void OnOpen(const EmbedMessage& request);
    void OnActivate(const EmbedMessage& request);
    void OnPosition(const EmbedMessage& request);
    void OnMenu(const EmbedMessage& request);
    void OnCommand(const EmbedMessage& request);
    void OnDeactivate(const EmbedMessage& request);
    void OnClose(const EmbedMessage& request);
    void OnQuit(const EmbedMessage& request);
    void OnBroken();

    EmbedChannel& channel_;
    EmbedHost* host_ = nullptr;
    EmbedObjectTable table_;
    std::set<int> updatesQueued_;
    std::set<int> running_; // objects with a command under way
    bool finished_ = false;
};
