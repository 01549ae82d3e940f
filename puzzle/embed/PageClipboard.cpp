#include "embed/PageClipboard.h"

#include "embed/EmbedTypes.h"
#include "embed/ItemPicture.h"
#include "framework/CompoundFile.h"

#include <QMimeData>

namespace {
// LibreOffice names its enhanced metafile flavour this way on X11; other programs use the IANA name
// or the older x- name.
const QString kOfficeEmf = QStringLiteral("application/x-openoffice-emf;windows_formatname=\"Image EMF\"");
} // namespace

QStringList PageClipboard::Formats(const CPageDocument& doc) {
    return {EmbedType::Of(doc.DocKind()).mimeType,
            ItemPicture::MimeTypeOf(ItemPicture::Format::Svg),
            ItemPicture::MimeTypeOf(ItemPicture::Format::Png),
            ItemPicture::MimeTypeOf(ItemPicture::Format::Emf),
            QStringLiteral("image/x-emf"),
            kOfficeEmf};
}

QMimeData* PageClipboard::Copy(CPageDocument& doc) {
    auto* data = new QMimeData;
    const QStringList formats = Formats(doc);
    data->setData(formats[0], CompoundFile::BuildFile(doc.WriteContents()));
    // A picture that cannot be made (a page too large for a PNG) is not offered at all: an empty
    // one would paste as nothing.
    auto offer = [data](const QString& mime, const QByteArray& bytes) {
        if (!bytes.isEmpty())
            data->setData(mime, bytes);
    };
    offer(formats[1], ItemPicture::Draw(doc, ItemPicture::Format::Svg).bytes);
    offer(formats[2], ItemPicture::Draw(doc, ItemPicture::Format::Png).bytes);
    const QByteArray emf = ItemPicture::Draw(doc, ItemPicture::Format::Emf).bytes;
    for (int i = 3; i < formats.size(); ++i)
        offer(formats[i], emf);
    return data;
}

bool PageClipboard::CanPaste(const QMimeData* data) {
    if (!data)
        return false;
    for (const EmbedType& type : EmbedType::All()) {
        if (data->hasFormat(type.mimeType))
            return true;
    }
    return false;
}

std::optional<PageClipboard::Pasted> PageClipboard::Paste(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    for (const EmbedType& type : EmbedType::All()) {
        if (!data->hasFormat(type.mimeType))
            continue;
        const CompoundFile::ReadResult file = CompoundFile::ReadContentsFromBytes(data->data(type.mimeType));
        // Bytes that do not read, or that hold empty contents, do not end the search: a later kind
        // can still be taken. CanPaste makes no such check, so it can say true where Paste returns
        // nothing.
        if (file.status != CompoundFile::ReadStatus::Ok || file.contents.isEmpty())
            continue;
        return Pasted{&type, file.contents};
    }
    return std::nullopt;
}
