#include "embed/EmbedSession.h"

#include "embed/EmbedChannel.h"
#include "embed/EmbedHost.h"
#include "framework/CommandTarget.h"
#include "framework/CompoundFile.h"

#include "page/PageExport.h"

#include <QJsonArray>
#include <QTimer>
#include <algorithm>
#include <map>

namespace {
// Himetric units are hundredths of a millimetre, so a width of 21 cm is 21000.
QJsonObject ExtentToJson(PageSize himetric) {
    return QJsonObject{{QStringLiteral("width"), himetric.cx}, {QStringLiteral("height"), himetric.cy}};
}

// The largest coordinate a window system takes.
constexpr int kMaxCoordinate = 32767;

using Parts = std::vector<std::pair<QString, QByteArray>>;

// The picture as a part, or, when it could not be made, the reason in "pictureError" and no part:
// the native data of a state is worth having even when its picture is not.
void AddPicture(const ItemPicture::Picture& picture, QJsonObject& fields, Parts& parts) {
    if (picture.bytes.isEmpty())
        fields.insert(QStringLiteral("pictureError"), picture.error);
    else
        parts.emplace_back(QStringLiteral("picture"), picture.bytes);
}
} // namespace

EmbedSession::EmbedSession(EmbedChannel& channel, QObject* parent) : QObject(parent), channel_(channel) {
    connect(&channel_, &EmbedChannel::MessageReceived, this, &EmbedSession::OnMessage);
    connect(&channel_, &EmbedChannel::Broken, this, &EmbedSession::OnBroken);
}

EmbedSession::~EmbedSession() {
    SetHost(nullptr);
}

void EmbedSession::SetHost(EmbedHost* host) {
    if (host_ && host_ != host)
        host_->SetListener({});
    host_ = host;
    if (!host_)
        return;
    host_->SetListener({[this](int id) {
                            if (EmbedObject* object = table_.Find(id))
                                NotifyDeactivated(*object);
                        },
                        [this](int id, const QRect& rect) {
                            if (EmbedObject* object = table_.Find(id))
                                RequestPosition(*object, rect);
                        }});
}

bool EmbedSession::IsConnected() const {
    return !channel_.IsBroken();
}

QJsonObject EmbedSession::RectToJson(const QRect& rect) {
    return QJsonObject{{QStringLiteral("x"), rect.x()},
                       {QStringLiteral("y"), rect.y()},
                       {QStringLiteral("width"), rect.width()},
                       {QStringLiteral("height"), rect.height()}};
}

bool EmbedSession::RectFromJson(const QJsonValue& value, QRect& rect) {
    const QJsonObject o = value.toObject();
    int v[4];
    const char* keys[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        qint64 number = 0;
        if (!EmbedMessage::WholeNumber(o.value(QLatin1String(keys[i])), -kMaxCoordinate, kMaxCoordinate,
                                       number))
            return false;
        v[i] = int(number);
    }
    if (v[2] < 1 || v[3] < 1)
        return false;
    rect = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

// After quit or a lost connection without a host, requests still arriving are dropped without a
// reply.
void EmbedSession::OnMessage(const EmbedMessage& request) {
    if (finished_)
        return;
    Dispatch(request);
}

void EmbedSession::Dispatch(const EmbedMessage& request) {
    using Handler = void (EmbedSession::*)(const EmbedMessage&);
    // Built on the first call and shared by all sessions; it holds member pointers only, no
    // session state.
    static const std::map<QString, Handler> handlers{
        {QStringLiteral("hello"), &EmbedSession::OnHello},
        {QStringLiteral("create"), &EmbedSession::OnCreate},
        {QStringLiteral("load"), &EmbedSession::OnLoad},
        {QStringLiteral("extent"), &EmbedSession::OnExtent},
        {QStringLiteral("draw"), &EmbedSession::OnDraw},
        {QStringLiteral("save"), &EmbedSession::OnSave},
        {QStringLiteral("open"), &EmbedSession::OnOpen},
        {QStringLiteral("activate"), &EmbedSession::OnActivate},
        {QStringLiteral("position"), &EmbedSession::OnPosition},
        {QStringLiteral("menu"), &EmbedSession::OnMenu},
        {QStringLiteral("command"), &EmbedSession::OnCommand},
        {QStringLiteral("deactivate"), &EmbedSession::OnDeactivate},
        {QStringLiteral("close"), &EmbedSession::OnClose},
        {QStringLiteral("quit"), &EmbedSession::OnQuit},
    };
    const QString name = request.String("request");
    auto it = handlers.find(name);
    if (it == handlers.end()) {
        Refuse(request, QStringLiteral("unknown"), QStringLiteral("There is no request \"%1\".").arg(name));
        return;
    }
    (this->*(it->second))(request);
}

// Answers one request. The container matches the answer by "reply" and "id", which are set here
// after the caller's fields and so replace any of the same name.
void EmbedSession::Reply(const EmbedMessage& request, QJsonObject fields,
                         std::vector<std::pair<QString, QByteArray>> parts) {
    EmbedMessage reply(std::move(fields));
    reply.header.insert(QStringLiteral("reply"), request.String("request"));
    // The id goes back as it came, whatever its JSON type; a request without one gets a reply
    // without one.
    reply.header.insert(QStringLiteral("id"), request.header.value(QStringLiteral("id")));
    // Success is the default; Refuse puts its false in beforehand, and that is kept.
    if (!reply.header.contains(QStringLiteral("ok")))
        reply.header.insert(QStringLiteral("ok"), true);
    reply.parts = std::move(parts);
    channel_.Send(reply);
}

void EmbedSession::Refuse(const EmbedMessage& request, const QString& code, const QString& message) {
    Reply(request, QJsonObject{{QStringLiteral("ok"), false},
                               {QStringLiteral("error"), code},
                               {QStringLiteral("message"), message}});
}

// On null the refusal has already been sent, so a handler must just return; a second answer would
// go out for the same request otherwise.
EmbedObject* EmbedSession::ObjectOf(const EmbedMessage& request) {
    const qint64 id = request.Integer("object");
    // The range is checked before narrowing, or an id such as 4294967297 could turn into object 1.
    // A missing id reads as -1 and is refused here as well.
    EmbedObject* object = id > 0 && id <= INT_MAX ? table_.Find(int(id)) : nullptr;
    if (!object)
        Refuse(request, QStringLiteral("object"), QStringLiteral("There is no object %1.").arg(id));
    return object;
}

// An absent key leaves format as the caller set it, so callers fill in their default first. On
// false the refusal has been sent.
bool EmbedSession::FormatOf(const EmbedMessage& request, const char* key, ItemPicture::Format& format) {
    const QJsonValue value = request.header.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if (ItemPicture::ParseFormat(value.toString(), format))
        return true;
    Refuse(request, QStringLiteral("format"),
           QStringLiteral("Pictures are \"emf\", \"svg\" or \"png\", not \"%1\".").arg(value.toString()));
    return false;
}

// Ties a new object to this session. Each object passes here once, straight after the table made
// it; a second call would connect the signals twice and send "closed" twice.
void EmbedSession::Adopt(EmbedObject* object) {
    const int id = object->Id();
    object->SetUpdater([this, object] { return UpdateClient(*object); });
    connect(object, &EmbedObject::PageChanged, this, [this, object] { QueueUpdate(*object); });
    connect(object, &EmbedObject::DocumentReturned, this, [this, id] {
        // The object's own window closed: what the container holds is the object again, and its
        // picture is sent once more when it differs from the last one the container was given.
        EmbedObject* returned = table_.Find(id);
        if (!returned || !IsConnected())
            return;
        // Say the container holds A, was sent B as a "changed" event, and the window closed
        // without saving. The document is A again, which differs from B, so A is sent.
        const QByteArray native = returned->TakeChange();
        if (!native.isEmpty())
            SendState("changed", *returned, native);
        // This follows the state, so the container has the right picture by the time it hears of
        // the closing.
        channel_.Send(EmbedMessage(QJsonObject{{QStringLiteral("event"), QStringLiteral("closed")},
                                               {QStringLiteral("object"), id}}));
    });
}

void EmbedSession::ReplyWithState(const EmbedMessage& request, EmbedObject& object, bool withNative) {
    CPageDocument& doc = object.Document();
    const ItemPicture::Picture picture = ItemPicture::Draw(doc, object.PictureFormat());
    QJsonObject fields{{QStringLiteral("object"), object.Id()},
                       {QStringLiteral("type"), object.Type().TypeId()},
                       {QStringLiteral("title"), doc.Title()},
                       {QStringLiteral("format"), ItemPicture::FormatName(object.PictureFormat())},
                       {QStringLiteral("extent"), ExtentToJson(picture.himetric)}};
    Parts parts;
    if (withNative)
        parts.emplace_back(QStringLiteral("native"), object.Native());
    AddPicture(picture, fields, parts);
    Reply(request, fields, std::move(parts));
}

bool EmbedSession::SendState(const char* event, EmbedObject& object, const QByteArray& native) {
    const ItemPicture::Picture picture = ItemPicture::Draw(object.Document(), object.PictureFormat());
    EmbedMessage message(
        QJsonObject{{QStringLiteral("event"), QLatin1String(event)},
                    {QStringLiteral("object"), object.Id()},
                    {QStringLiteral("format"), ItemPicture::FormatName(object.PictureFormat())},
                    {QStringLiteral("extent"), ExtentToJson(picture.himetric)}});
    message.AddPart(QStringLiteral("native"), native);
    AddPicture(picture, message.header, message.parts);
    return channel_.Send(message);
}

// The set holds the ids with an update pending. Three page changes within one command find the id
// there twice and lead to one event.
void EmbedSession::QueueUpdate(EmbedObject& object) {
    const int id = object.Id();
    // A command may update all items more than once: the container hears of it once.
    if (!updatesQueued_.insert(id).second)
        return;
    // The timer fires once control is back in the event loop, so the stream is written from the
    // result of the whole command and not from a state halfway through.
    QTimer::singleShot(0, this, [this, id] { SendUpdate(id); });
}

void EmbedSession::SendUpdate(int id) {
    // Cleared before anything else, so a change from here on queues an update of its own, and an
    // early return does not block later ones.
    updatesQueued_.erase(id);
    EmbedObject* object = table_.Find(id);
    if (!object || !IsConnected())
        return;
    // Empty when the stream equals the last one sent, for example because a save went out in the
    // meantime.
    const QByteArray native = object->TakeChange();
    if (!native.isEmpty())
        SendState("changed", *object, native);
}

// Sends the state as "saved" and makes it the container's copy. On false the object stays dirty
// and its committed copy is unchanged, so the update can be tried again.
bool EmbedSession::UpdateClient(EmbedObject& object) {
    if (!IsConnected())
        return false;
    const QByteArray native = object.Native();
    if (!SendState("saved", object, native))
        return false;
    // The very bytes that were sent are committed, not a second reading. Commit also records them
    // as sent, so an update still queued finds no difference.
    object.Commit(native);
    return true;
}

void EmbedSession::NotifyDeactivated(EmbedObject& object) {
    // Ending in place keeps the changes: the container takes them first.
    if (object.IsDirty())
        UpdateClient(object);
    channel_.Send(EmbedMessage(QJsonObject{{QStringLiteral("event"), QStringLiteral("deactivated")},
                                           {QStringLiteral("object"), object.Id()}}));
}

// Only passes the wish on; nothing about the object changes here.
void EmbedSession::RequestPosition(EmbedObject& object, const QRect& rect) {
    channel_.Send(EmbedMessage(QJsonObject{{QStringLiteral("event"), QStringLiteral("resize")},
                                           {QStringLiteral("object"), object.Id()},
                                           {QStringLiteral("rect"), RectToJson(rect)}}));
}

void EmbedSession::OnHello(const EmbedMessage& request) {
    QJsonArray types;
    for (const EmbedType& t : EmbedType::All()) {
        types.append(QJsonObject{{QStringLiteral("type"), t.TypeId()},
                                 {QStringLiteral("name"), t.TypeName()},
                                 {QStringLiteral("mime"), t.mimeType},
                                 {QStringLiteral("extension"), t.Extension()},
                                 {QStringLiteral("classId"), t.classId}});
    }
    Reply(request,
          QJsonObject{{QStringLiteral("protocol"), kProtocol},
                      {QStringLiteral("program"), QStringLiteral("puzzle")},
                      {QStringLiteral("types"), types},
                      {QStringLiteral("formats"),
                       QJsonArray{QStringLiteral("emf"), QStringLiteral("svg"), QStringLiteral("png")}},
                      {QStringLiteral("windows"), host_ != nullptr},
                      {QStringLiteral("screenDpi"), MetafileSurface::Reference::Screen().dpiY}});
}

// Reads what create and load have in common. type and format may be used only on true; on false
// the one refusal has been sent, and an unknown type is reported before a wrong format.
bool EmbedSession::KindOf(const EmbedMessage& request, const EmbedType*& type, ItemPicture::Format& format) {
    type = EmbedType::ByTypeId(request.String("type"));
    if (!type) {
        Refuse(request, QStringLiteral("type"),
               QStringLiteral("There is no object type \"%1\".").arg(request.String("type")));
        return false;
    }
    // Stands when the request names no format.
    format = ItemPicture::Format::Emf;
    return FormatOf(request, "format", format);
}

void EmbedSession::OnCreate(const EmbedMessage& request) {
    const EmbedType* type = nullptr;
    ItemPicture::Format format;
    if (!KindOf(request, type, format))
        return;
    const EmbedObjectTable::Made made = table_.Create(*type, format, request.String("title"));
    if (!made.object) {
        Refuse(request, QStringLiteral("failed"),
               made.messages.isEmpty() ? QStringLiteral("The new object could not be made.")
                                       : made.messages.join(QLatin1Char('\n')));
        return;
    }
    // Connected before the reply is built, so a page change signalled from here on already reaches
    // QueueUpdate.
    Adopt(made.object);
    ReplyWithState(request, *made.object, true);
}

void EmbedSession::OnLoad(const EmbedMessage& request) {
    const EmbedType* type = nullptr;
    ItemPicture::Format format;
    if (!KindOf(request, type, format))
        return;
    const auto natives = std::count_if(request.parts.begin(), request.parts.end(), [](const auto& part) {
        return part.first == QLatin1String("native");
    });
    if (natives != 1) {
        Refuse(request, QStringLiteral("argument"),
               QStringLiteral("A load request carries the native data as one part \"native\"."));
        return;
    }
    const QByteArray native = request.Part(QStringLiteral("native"));
    const EmbedObjectTable::Made made = table_.Load(*type, native, format, request.String("title"));
    if (!made.object) {
        Refuse(request, QStringLiteral("format"), made.messages.join(QLatin1Char('\n')));
        return;
    }
    Adopt(made.object);
    ReplyWithState(request, *made.object, true);
}

void EmbedSession::OnExtent(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    // No aspect means the content.
    const QString aspect = request.String("aspect");
    if (!aspect.isEmpty() && aspect != QLatin1String("content")) {
        Refuse(request, QStringLiteral("aspect"), QStringLiteral("Only the content aspect has an extent."));
        return;
    }
    Reply(request,
          QJsonObject{{QStringLiteral("object"), object->Id()},
                      {QStringLiteral("extent"), ExtentToJson(ItemPicture::Extent(object->Document()))}});
}

bool EmbedSession::RasterOf(const EmbedMessage& request, ItemPicture::Format format,
                            ItemPicture::Raster& raster) {
    const QJsonValue dpi = request.header.value(QStringLiteral("dpi"));
    const QJsonValue size = request.header.value(QStringLiteral("size"));
    if (dpi.isUndefined() && size.isUndefined())
        return true;
    auto refuse = [&](const QString& why) {
        Refuse(request, QStringLiteral("argument"), why);
        return false;
    };
    if (format != ItemPicture::Format::Png)
        return refuse(QStringLiteral("A resolution or a size in pixels is for png pictures; emf and svg "
                                     "pictures scale."));
    if (!dpi.isUndefined() && !size.isUndefined())
        return refuse(QStringLiteral("A draw request gives a resolution or a size, not both."));
    qint64 number = 0;
    if (!dpi.isUndefined()) {
        if (!EmbedMessage::WholeNumber(dpi, ItemPicture::kMinDpi, ItemPicture::kMaxDpi, number))
            return refuse(QStringLiteral("The resolution is a whole number of dots per inch from %1 to %2.")
                              .arg(ItemPicture::kMinDpi)
                              .arg(ItemPicture::kMaxDpi));
        raster.dpi = int(number);
        return true;
    }
    qint64 width = 0, height = 0;
    const QJsonObject box = size.toObject();
    if (!EmbedMessage::WholeNumber(box.value(QStringLiteral("width")), 1, PageExport::kMaxRasterSide,
                                   width) ||
        !EmbedMessage::WholeNumber(box.value(QStringLiteral("height")), 1, PageExport::kMaxRasterSide,
                                   height) ||
        !PageExport::RasterFits(QSize(int(width), int(height))))
        return refuse(QStringLiteral("A picture is at most %1 pixels a side and %2 pixels in all.")
                          .arg(PageExport::kMaxRasterSide)
                          .arg(PageExport::kMaxRasterDots));
    raster.size = QSize(int(width), int(height));
    return true;
}

void EmbedSession::OnDraw(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    ItemPicture::Format format = object->PictureFormat();
    ItemPicture::Raster raster;
    if (!FormatOf(request, "format", format) || !RasterOf(request, format, raster))
        return;
    const ItemPicture::Picture picture = ItemPicture::Draw(object->Document(), format, raster);
    if (picture.bytes.isEmpty()) {
        Refuse(request, QStringLiteral("failed"), picture.error);
        return;
    }
    QJsonObject fields{{QStringLiteral("object"), object->Id()},
                       {QStringLiteral("format"), ItemPicture::FormatName(format)},
                       {QStringLiteral("extent"), ExtentToJson(picture.himetric)}};
    if (format == ItemPicture::Format::Png)
        fields.insert(QStringLiteral("pixels"),
                      QJsonObject{{QStringLiteral("width"), picture.pixels.width()},
                                  {QStringLiteral("height"), picture.pixels.height()}});
    Reply(request, fields, {{QStringLiteral("picture"), picture.bytes}});
}

void EmbedSession::OnSave(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    const QByteArray native = object->Native();
    if (!request.header.value(QStringLiteral("file")).toBool()) {
        object->Commit(native);
        ReplyWithState(request, *object, true);
        return;
    }
    // The whole document file, as a file manager or the editor's Open takes it; an export of the
    // current state that leaves the container's copy alone.
    const ItemPicture::Picture picture = ItemPicture::Draw(object->Document(), object->PictureFormat());
    QJsonObject fields{{QStringLiteral("object"), object->Id()},
                       {QStringLiteral("format"), ItemPicture::FormatName(object->PictureFormat())},
                       {QStringLiteral("extent"), ExtentToJson(picture.himetric)}};
    Parts parts{{QStringLiteral("native"), CompoundFile::BuildFile(native)}};
    AddPicture(picture, fields, parts);
    Reply(request, fields, std::move(parts));
}

// Success is reported only after the host has opened the window, so a failure can still be
// answered with the host's text.
void EmbedSession::OnOpen(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    QString error;
    if (!host_) {
        Refuse(request, QStringLiteral("unsupported"), QStringLiteral("This server has no windows."));
        return;
    }
    if (!host_->Open(*object, &error)) {
        Refuse(request, QStringLiteral("failed"), error);
        return;
    }
    Reply(request, QJsonObject{{QStringLiteral("object"), object->Id()}});
}

void EmbedSession::OnActivate(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    if (!host_) {
        Refuse(request, QStringLiteral("unsupported"), QStringLiteral("This server has no windows."));
        return;
    }
    EmbedHost::Activation where;
    const qint64 window = request.Integer("window", 0);
    const qint64 frame = request.Integer("frame", 0);
    const qint64 time = request.Integer("time", 0);
    if (window <= 0 || window > 0xFFFFFFFFLL || frame < 0 || frame > 0xFFFFFFFFLL || time < 0 ||
        time > 0xFFFFFFFFLL || !RectFromJson(request.header.value(QStringLiteral("rect")), where.rect)) {
        Refuse(request, QStringLiteral("argument"),
               QStringLiteral("An activate request names a window and a rectangle in it."));
        return;
    }
    where.window = quint64(window);
    where.frame = quint64(frame);
    where.time = quint32(time);
    if (host_->IsBusy()) {
        Refuse(request, QStringLiteral("busy"), QStringLiteral("The editor is busy with a dialog."));
        return;
    }
    QJsonObject fields{{QStringLiteral("object"), object->Id()}};
    QString error;
    if (!host_->Activate(*object, where, fields, &error)) {
        Refuse(request, QStringLiteral("failed"), error);
        return;
    }
    Reply(request, fields);
}

void EmbedSession::OnPosition(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    QRect rect;
    if (!RectFromJson(request.header.value(QStringLiteral("rect")), rect)) {
        Refuse(request, QStringLiteral("argument"), QStringLiteral("A position request gives a rectangle."));
        return;
    }
    QString error;
    // Without a host no object can be active, so both cases get the same "state" refusal.
    if (!host_ || !host_->IsActive(*object)) {
        Refuse(request, QStringLiteral("state"), QStringLiteral("The object is not active in place."));
        return;
    }
    if (!host_->SetPosition(*object, rect, &error)) {
        Refuse(request, QStringLiteral("failed"), error);
        return;
    }
    Reply(request, QJsonObject{{QStringLiteral("object"), object->Id()}});
}

void EmbedSession::OnMenu(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    // The menu shows the state of commands in the active window, so it is refused for an object
    // that is not active in place.
    if (!host_ || !host_->IsActive(*object)) {
        Refuse(request, QStringLiteral("state"), QStringLiteral("The object is not active in place."));
        return;
    }
    Reply(request, QJsonObject{{QStringLiteral("object"), object->Id()},
                               {QStringLiteral("menu"), host_->InPlaceMenu(*object)}});
}

// Works in two steps: it finds out whether the command is available and replies, then runs it from
// the event loop. So "handled" means accepted, not finished.
void EmbedSession::OnCommand(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    const qint64 command = request.Integer("command", 0);
    // 0 stands for no usable command: a missing one, -3 and 3000000000 all end up there and are
    // answered with handled false.
    const int id = command > 0 && command <= INT_MAX ? int(command) : 0;
    bool handled = false;
    // A dialog opened by a command runs the event loop, so further requests can arrive before that
    // command returns. Another command for the same object is then not accepted; other objects are
    // not held up by this check.
    if (id != 0 && !running_.count(object->Id())) {
        if (host_) {
            handled = host_->HasCommand(*object, id);
        } else {
            // Without windows the document decides alone: it must know the command and also report
            // it as enabled.
            CommandState state;
            handled = object->Document().OnUpdateCommand(id, state) && state.enabled;
        }
    }
    // The reply goes first: a command may open a dialog and keep the person busy for a while.
    Reply(request,
          QJsonObject{{QStringLiteral("object"), object->Id()}, {QStringLiteral("handled"), handled}});
    if (!handled)
        return;
    // Taken by value for the delayed call, as a close request may be handled before it runs.
    const int objectId = object->Id();
    QTimer::singleShot(0, this, [this, objectId, id] {
        EmbedObject* target = table_.Find(objectId);
        // Marks the object as running until the command returns; OnClose looks at the same set.
        if (!target || !running_.insert(objectId).second)
            return;
        if (host_)
            host_->RunCommand(*target, id);
        else
            target->Document().OnCommand(id);
        // Goes by the id, so target is not touched after the command.
        running_.erase(objectId);
    });
}

// An object that is not active gets the same successful reply, so a repeated request does no harm.
void EmbedSession::OnDeactivate(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    if (host_ && host_->IsActive(*object))
        host_->Deactivate(*object);
    Reply(request, QJsonObject{{QStringLiteral("object"), object->Id()}});
}

void EmbedSession::OnClose(const EmbedMessage& request) {
    EmbedObject* object = ObjectOf(request);
    if (!object)
        return;
    // While a command runs, its call is still using the object and its document, so the object
    // must stay until it returns.
    if (running_.count(object->Id()) || (host_ && host_->IsBusy())) {
        Refuse(request, QStringLiteral("busy"), QStringLiteral("The editor is busy with a dialog."));
        return;
    }
    // A missing "save" counts as true; the container has to send false to drop changes.
    const bool save = request.header.value(QStringLiteral("save")).toBool(true);
    if (save && object->IsDirty())
        UpdateClient(*object);
    // Comes after the update, because Release closes the windows without a question, and a
    // document lent to them goes too.
    if (host_)
        host_->Release(*object);
    const int id = object->Id();
    table_.Remove(id);
    Reply(request, QJsonObject{{QStringLiteral("object"), id}});
}

// Ends the session on request. Unlike close it sends no unsaved state, so a container that wants
// the changes saves or closes its objects first.
void EmbedSession::OnQuit(const EmbedMessage& request) {
    if (host_ && host_->IsBusy()) {
        Refuse(request, QStringLiteral("busy"), QStringLiteral("The editor is busy with a dialog."));
        return;
    }
    // Objects returns a copy of the list, so removing from the table does not disturb this loop.
    for (EmbedObject* object : table_.Objects()) {
        if (host_)
            host_->Release(*object);
        table_.Remove(object->Id());
    }
    Reply(request);
    // The reply must leave before Finished is emitted, as whoever hears that signal may end the
    // program.
    channel_.Flush(2000);
    // Set before the signal, so a request that arrives while it is handled is ignored.
    finished_ = true;
    Q_EMIT Finished();
}

// With windows the host takes over and the session does not report itself finished here. Without
// them nobody is left to serve, so it ends as after a quit.
void EmbedSession::OnBroken() {
    if (host_) {
        host_->ConnectionLost();
        return;
    }
    finished_ = true;
    Q_EMIT Finished();
}
