#pragma once
// The objects one server process holds for its container, of both kinds, by the number it gave
// each. New objects take the new-document path (never a wizard: the server runs without one);
// loaded ones are read from the document's own stream, or from a whole document file. Whatever the
// document says while it is made or read is kept for the reply instead of shown.
#include "embed/EmbedObject.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class EmbedObjectTable : public QObject {
    Q_OBJECT
public:
    explicit EmbedObjectTable(QObject* parent = nullptr);
    ~EmbedObjectTable() override;

    struct Made {
        EmbedObject* object = nullptr; // null when it could not be made
        QStringList messages;          // what the document said meanwhile
    };
    // title: the name the container gives the object; empty for the type's base name and a number.
    Made Create(const EmbedType& type, ItemPicture::Format format, const QString& title = QString());
    // native: the document's stream, or a whole compound document file holding it.
    Made Load(const EmbedType& type, const QByteArray& native, ItemPicture::Format format,
              const QString& title = QString());

    EmbedObject* Find(int id) const;
    void Remove(int id);
    std::vector<EmbedObject*> Objects() const;
    bool IsEmpty() const { return objects_.empty(); }

private:
    QString TitleFor(const EmbedType& type, const QString& title);
    EmbedObject* Add(const EmbedType& type, std::unique_ptr<CPageDocument> doc, const QByteArray& native,
                     ItemPicture::Format format);

    std::map<int, std::unique_ptr<EmbedObject>> objects_;
    std::map<int, int> untitled_; // per resource id
    int nextId_ = 1;
};
