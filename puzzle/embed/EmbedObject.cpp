#include "embed/EmbedObject.h"

#include "framework/Prompter.h"

#include <QTimer>

EmbedObject::EmbedObject(int id, const EmbedType& type, std::unique_ptr<CPageDocument> doc,
                         const QByteArray& native, ItemPicture::Format format, QObject* parent)
    : QObject(parent), id_(id), type_(type), format_(format), title_(doc->Title()), owned_(std::move(doc)),
      committed_(native) {
    Watch(owned_.get());
    sent_ = owned_->WriteContents();
}

EmbedObject::~EmbedObject() {
    // A lent document belongs to the windows, which close it themselves.
    if (doc_) {
        doc_->disconnect(this);
        doc_->SetServerSite(nullptr);
    }
}

void EmbedObject::Watch(CPageDocument* doc) {
    doc_ = doc;
    doc->SetServerSite(this);
    connect(doc, &CDocument::ItemsNeedUpdate, this, [this] {
        dirty_ = true;
        Q_EMIT PageChanged();
    });
    connect(doc, &CDocument::ModifiedChanged, this, [this](bool modified) {
        if (modified)
            dirty_ = true;
    });
    connect(doc, &QObject::destroyed, this, [this] {
        // The windows deleted their document: the container's copy stands again. It is read once
        // control is back in the event loop, unless someone needs the document earlier.
        QTimer::singleShot(0, this, [this] {
            if (!doc_)
                Rebuild();
            Q_EMIT DocumentReturned();
        });
    });
}

void EmbedObject::Rebuild() {
    auto doc = type_.MakeDocument();
    doc->SetTitle(title_);
    {
        // The copy was read once already; should it fail now, the empty document still stands in.
        CollectingPrompter quiet;
        doc->ReadContents(committed_);
    }
    doc->SetModifiedFlag(false);
    owned_ = std::move(doc);
    lent_ = false;
    dirty_ = false;
    Watch(owned_.get());
}

CPageDocument& EmbedObject::Document() {
    if (!doc_)
        Rebuild();
    return *doc_;
}

std::unique_ptr<CPageDocument> EmbedObject::Lend() {
    if (!owned_)
        return nullptr;
    lent_ = true;
    return std::move(owned_);
}

QByteArray EmbedObject::Native() {
    return Document().WriteContents();
}

void EmbedObject::Commit(const QByteArray& native) {
    committed_ = native;
    sent_ = native;
    dirty_ = false;
    Document().SetModifiedFlag(false);
}

QByteArray EmbedObject::TakeChange() {
    QByteArray now = Native();
    if (now == sent_)
        return {};
    sent_ = now;
    return now;
}
