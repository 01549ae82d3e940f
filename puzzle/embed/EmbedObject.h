#pragma once
// One object a container holds: its kind, its document and the container's copy of it; the site of
// its document, which is embedded for as long as the object lives. The document
// lives here while the object is only shown in the container; opening it in a window of its own
// hands the document to the program's windows, and when they close it the document is read again
// from the container's copy (so changes the person chose not to send back are dropped, and nothing
// the container holds is ever lost).
#include "embed/EmbedTypes.h"
#include "embed/ItemPicture.h"
#include "framework/ServerSite.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class EmbedObject : public QObject, public ServerSite {
    Q_OBJECT
public:
    // doc: read or made new already; native: the container's copy of it.
    EmbedObject(int id, const EmbedType& type, std::unique_ptr<CPageDocument> doc, const QByteArray& native,
                ItemPicture::Format format, QObject* parent = nullptr);
    ~EmbedObject() override;

    int Id() const { return id_; }
    const EmbedType& Type() const { return type_; }
    // The format of the pictures sent with updates.
    ItemPicture::Format PictureFormat() const { return format_; }

    // The live document (read again from the container's copy when the window that had it is gone).
    CPageDocument& Document();
    // Hands the document to a window of the program, which owns it from now on; the object keeps
    // watching it. Null when it is lent already.
    std::unique_ptr<CPageDocument> Lend();
    bool IsLent() const { return lent_ && doc_; }

    // Whether the page or the document changed since the container last took a copy.
    bool IsDirty() const override { return dirty_; }
    // The document's Update: what sends the state to the container (the session's).
    void SetUpdater(std::function<bool()> updater) { updater_ = std::move(updater); }
    bool UpdateClient() override { return updater_ && updater_(); }
    // The document's own stream as it is now.
    QByteArray Native();
    // The container's copy.
    const QByteArray& Committed() const { return committed_; }
    // The container has taken native, the current state, as its copy.
    void Commit(const QByteArray& native);
    // The current stream when it differs from the last one sent to the container, which it then
    // becomes; empty when nothing changed.
    QByteArray TakeChange();
    // Records what the container was last sent.
    void MarkSent(const QByteArray& native) { sent_ = native; }

Q_SIGNALS:
    // The document asked to update all its items: the page changed.
    void PageChanged();
    // The window that had the document closed it, and the container's copy is the document again.
    void DocumentReturned();

private:
    void Watch(CPageDocument* doc);
    void Rebuild();

    int id_;
    const EmbedType& type_;
    ItemPicture::Format format_;
    QString title_;
    std::unique_ptr<CPageDocument> owned_;
    QPointer<CPageDocument> doc_;
    bool lent_ = false;
    bool dirty_ = false;
    QByteArray committed_;
    QByteArray sent_;
    std::function<bool()> updater_;
};
