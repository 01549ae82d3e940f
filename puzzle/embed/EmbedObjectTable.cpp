/*
 * Makes, numbers and owns the embedded objects. Create and Load both prepare a document under a
 * collecting prompter and pass it to Add only when it succeeded, together with the stream that
 * becomes the container's copy. Other code keeps the id and asks Find again, since an object may
 * be gone by then.
 */
#include "embed/EmbedObjectTable.h"

#include "framework/CompoundFile.h"
#include "framework/Prompter.h"

EmbedObjectTable::EmbedObjectTable(QObject* parent) : QObject(parent) {}

EmbedObjectTable::~EmbedObjectTable() = default;

// A given title is trimmed; otherwise each resource id counts for itself, so the first untitled
// object of a type gets its base name and 1.
QString EmbedObjectTable::TitleFor(const EmbedType& type, const QString& title) {
    if (!title.trimmed().isEmpty())
        return title.trimmed();
    return type.BaseName() + QString::number(++untitled_[type.resourceId]);
}

EmbedObject* EmbedObjectTable::Add(const EmbedType& type, std::unique_ptr<CPageDocument> doc,
                                   const QByteArray& native, ItemPicture::Format format) {
    // Ids only count up, so a delayed call with the id of a removed object finds nothing.
    const int id = nextId_++;
    auto object = std::make_unique<EmbedObject>(id, type, std::move(doc), native, format, this);
    EmbedObject* raw = object.get();
    objects_.emplace(id, std::move(object));
    return raw;
}

EmbedObjectTable::Made EmbedObjectTable::Create(const EmbedType& type, ItemPicture::Format format,
                                                const QString& title) {
    Made made;
    // Nobody sits in front of the hidden server to answer a message: the texts go into the reply.
    CollectingPrompter collect;
    auto doc = type.MakeDocument();
    doc->SetTitle(TitleFor(type, title));
    const bool ok = doc->OnNewDocument(false);
    // Copied before the check, so a failure carries its messages too.
    made.messages = collect.Messages();
    if (!ok)
        return made;
    doc->SetModifiedFlag(false);
    const QByteArray native = doc->WriteContents();
    made.object = Add(type, std::move(doc), native, format);
    return made;
}

EmbedObjectTable::Made EmbedObjectTable::Load(const EmbedType& type, const QByteArray& native,
                                              ItemPicture::Format format, const QString& title) {
    Made made;
    CollectingPrompter collect;
    const CompoundFile::ReadResult file = CompoundFile::ReadContentsFromBytes(native);
    if (file.status != CompoundFile::ReadStatus::Ok || file.contents.isEmpty()) {
        made.messages << QStringLiteral("Unexpected file format.");
        return made;
    }
    auto doc = type.MakeDocument();
    const bool ok = doc->ReadContents(file.contents);
    made.messages = collect.Messages();
    if (!ok)
        return made;
    // The title is chosen after the read, so a failed load uses up no number.
    doc->SetTitle(TitleFor(type, title));
    doc->SetModifiedFlag(false);
    // The bare stream is kept, not the file around it, because EmbedObject reads its copy back
    // with ReadContents.
    made.object = Add(type, std::move(doc), file.contents, format);
    return made;
}

EmbedObject* EmbedObjectTable::Find(int id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

void EmbedObjectTable::Remove(int id) {
    auto it = objects_.find(id);
    if (it == objects_.end())
        return;
    // Signals of the object may be on their way: let it go once control returns.
    it->second.release()->deleteLater();
    objects_.erase(it);
}

// The list is a copy in id order, so a caller may remove objects while walking it.
std::vector<EmbedObject*> EmbedObjectTable::Objects() const {
    std::vector<EmbedObject*> list;
    for (const auto& entry : objects_)
        list.push_back(entry.second.get());
    return list;
}
