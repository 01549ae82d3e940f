#pragma once
// The two kinds of object the editor serves to containers, with the names a container uses for
// them: the registered type id and type name of the document strings, the MIME type of the document
// file, its extension and the class identifier the types have always been registered under.
#include "page/CPageDocument.h"

#include <QString>
#include <memory>
#include <vector>

struct EmbedType {
    CPageDocument::Kind kind;
    int resourceId;   // 129 word search, 130 crossword
    QString mimeType; // "application/x-brambly-wordsearch"
    QString classId;  // "{DE5FEEA6-5DE4-11D0-B0F9-444553540000}"

    QString TypeId() const { return Field(5); }    // "BramblyWordSearch"
    QString TypeName() const { return Field(6); }  // "Brambly Word Search Puzzle"
    QString Extension() const { return Field(4); } // ".pzl"
    QString BaseName() const { return Field(1); }  // "Search": untitled objects are Search1, ...

    // Word search first, as the editor registers them.
    static const std::vector<EmbedType>& All();
    static const EmbedType* ByTypeId(const QString& typeId);
    static const EmbedType* ByMimeType(const QString& mimeType);
    static const EmbedType& Of(CPageDocument::Kind kind);

    // A new, empty document of this kind (nothing read or reset yet).
    std::unique_ptr<CPageDocument> MakeDocument() const;

private:
    QString Field(int index) const;
};
