/*
 * Turns a page of embedded puzzle objects into indented JSON and back, and keeps it in a file.
 * Write passes the output of ToBytes to SaveFile, while Read checks the file and hands its bytes
 * to FromBytes, which can also be given bytes from elsewhere, such as the clipboard. Each value
 * read goes through a small helper that checks it before storing it. A document being read is
 * built apart and handed over only once the last object has passed, so a failure leaves the
 * caller's document as it was.
 */
#include "ContainerDocument.h"

#include "embed/EmbedMessage.h"
#include "framework/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
const QString kFormat = QStringLiteral("puzzle-container");
constexpr int kVersion = 1;
constexpr int kMaxExtent = 10000000; // a hundred metres

QJsonObject RectJson(const QRect& r) {
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

// Sets out only on success. The bounds are ints, so a number accepted between them survives the
// narrowing from qint64.
bool WholeIn(const QJsonValue& v, int low, int high, int& out) {
    qint64 number = 0;
    if (!EmbedMessage::WholeNumber(v, low, high, number))
        return false;
    out = int(number);
    return true;
}

// A value that is no object becomes an empty one here, and its absent members then fail the
// checks. A place may lie up to one page before the origin and two pages past it, so x runs from
// -794 to 1588, while width and height must be at least 1. The four ints start unset and are read
// only after all the checks have filled them.
bool RectFrom(const QJsonValue& v, QRect& rect) {
    const QJsonObject o = v.toObject();
    int x, y, w, h;
    if (!WholeIn(o.value(QStringLiteral("x")), -ContainerDocument::kPageWidth,
                 2 * ContainerDocument::kPageWidth, x) ||
        !WholeIn(o.value(QStringLiteral("y")), -ContainerDocument::kPageHeight,
                 2 * ContainerDocument::kPageHeight, y) ||
        !WholeIn(o.value(QStringLiteral("width")), 1, 32767, w) ||
        !WholeIn(o.value(QStringLiteral("height")), 1, 32767, h))
        return false;
    rect = QRect(x, y, w, h);
    return true;
}

bool Base64From(const QJsonValue& v, QByteArray& out) {
    if (!v.isString())
        return false;
    // With the abort option a character outside the base64 alphabet fails the whole value instead
    // of being skipped. An empty string decodes to empty data and passes, so a caller that needs
    // content must test for it.
    const auto decoded =
        QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    out = *decoded;
    return true;
}
} // namespace

// An inch is 2540 hundredths of a millimetre and 96 pixels, so a width of 21000 gives 793.7,
// rounded to 794. The lower limit of 1 keeps a zero or tiny extent from making a frame that cannot
// be seen.
QSize ContainerDocument::PixelsOf(QSize himetric) {
    return QSize(std::max(1, int(std::lround(himetric.width() * 96.0 / 2540.0))),
                 std::max(1, int(std::lround(himetric.height() * 96.0 / 2540.0))));
}

QByteArray ContainerDocument::ToBytes() const {
    QJsonArray list;
    for (const ContainerItem& item : items) {
        list.append(QJsonObject{
            {QStringLiteral("type"), item.type},
            {QStringLiteral("rect"), RectJson(item.rect)},
            {QStringLiteral("extent"), QJsonObject{{QStringLiteral("width"), item.extent.width()},
                                                   {QStringLiteral("height"), item.extent.height()}}},
            {QStringLiteral("pictureFormat"), item.pictureFormat},
            {QStringLiteral("picture"), QString::fromLatin1(item.picture.toBase64())},
            {QStringLiteral("native"), QString::fromLatin1(item.native.toBase64())},
        });
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("objects"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ContainerDocument::FromBytes(const QByteArray& bytes, ContainerDocument& document, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (bytes.size() > kMaxFileSize)
        return fail(QStringLiteral("The file is too large to be a container document."));
    QJsonParseError parse;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !json.isObject())
        return fail(QStringLiteral("The file is not a container document."));
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        return fail(QStringLiteral("The file is not a container document."));
    // A version that is missing or not a whole number reads as -1, which never equals kVersion, so
    // it is refused like a foreign one.
    if (root.value(QStringLiteral("version")).toInt(-1) != kVersion)
        return fail(QStringLiteral("The file was written by another version of the container."));
    const QJsonValue objects = root.value(QStringLiteral("objects"));
    if (!objects.isArray() || objects.toArray().size() > kMaxItems)
        return fail(QStringLiteral("The file's list of objects is damaged."));
    ContainerDocument read;
    for (const QJsonValue& value : objects.toArray()) {
        const QJsonObject o = value.toObject();
        ContainerItem item;
        item.type = o.value(QStringLiteral("type")).toString();
        item.pictureFormat = o.value(QStringLiteral("pictureFormat")).toString();
        const QJsonObject extent = o.value(QStringLiteral("extent")).toObject();
        int w = 0, h = 0;
        // The type is checked only for its length, so a type this program does not know still
        // loads. The picture may be empty but the native data may not, as the object could not be
        // loaded again without it. The number in the message counts from 1: with two objects
        // already read, the failing one is "Object 3".
        if (item.type.isEmpty() || item.type.size() > 64 ||
            !RectFrom(o.value(QStringLiteral("rect")), item.rect) ||
            !WholeIn(extent.value(QStringLiteral("width")), 0, kMaxExtent, w) ||
            !WholeIn(extent.value(QStringLiteral("height")), 0, kMaxExtent, h) ||
            !QStringList{QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("emf")}.contains(
                item.pictureFormat) ||
            !Base64From(o.value(QStringLiteral("picture")), item.picture) ||
            !Base64From(o.value(QStringLiteral("native")), item.native) || item.native.isEmpty())
            return fail(QStringLiteral("Object %1 of the file is damaged.").arg(read.items.size() + 1));
        item.extent = QSize(w, h);
        read.items.append(item);
    }
    document = read;
    return true;
}

bool ContainerDocument::Write(const QString& path, QString* error) const {
    return SaveFile::WriteWhole(path, ToBytes(), error);
}

bool ContainerDocument::Read(const QString& path, ContainerDocument& document, QString* error) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("There is no file of that name.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Checked before readAll, so that an oversized file is never brought into memory. FromBytes
    // repeats the test for bytes that did not come from a file.
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("The file is too large to be a container document.");
        return false;
    }
    return FromBytes(file.readAll(), document, error);
}
