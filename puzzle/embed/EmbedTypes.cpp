/*
 * One fixed table ties each kind of object to its string resource, MIME type and class id, and the
 * lookups scan that table from the front. The names shown to a container are not in the table:
 * they are read from the kind's document strings whenever they are asked for.
 */
#include "embed/EmbedTypes.h"

#include "crossword/CXWordDoc.h"
#include "res/DocumentStrings.h"
#include "wordsearch/CPuzzleDoc.h"

const std::vector<EmbedType>& EmbedType::All() {
    static const std::vector<EmbedType> types{
        {CPageDocument::Kind::WordSearch, 129, QStringLiteral("application/x-brambly-wordsearch"),
         QStringLiteral("{DE5FEEA6-5DE4-11D0-B0F9-444553540000}")},
        {CPageDocument::Kind::Crossword, 130, QStringLiteral("application/x-brambly-crossword"),
         QStringLiteral("{92DF5581-5F40-11D0-B0F9-444553540000}")},
    };
    return types;
}

QString EmbedType::Field(int index) const {
    // QList's value() gives an empty string for an index past the last line, so a missing field
    // reads as empty.
    return DocumentStrings(resourceId).split(QLatin1Char('\n')).value(index);
}

const EmbedType* EmbedType::ByTypeId(const QString& typeId) {
    // The table is static and const, so the returned pointers stay valid until the program ends.
    for (const EmbedType& t : All()) {
        if (t.TypeId() == typeId)
            return &t;
    }
    return nullptr;
}

const EmbedType* EmbedType::ByMimeType(const QString& mimeType) {
    for (const EmbedType& t : All()) {
        if (t.mimeType == mimeType)
            return &t;
    }
    return nullptr;
}

const EmbedType& EmbedType::Of(CPageDocument::Kind kind) {
    for (const EmbedType& t : All()) {
        if (t.kind == kind)
            return t;
    }
    // A reference cannot be null, so a kind without a row gets the first one.
    return All().front();
}

std::unique_ptr<CPageDocument> EmbedType::MakeDocument() const {
    if (kind == CPageDocument::Kind::WordSearch)
        return std::make_unique<CPuzzleDoc>();
    return std::make_unique<CXWordDoc>();
}
