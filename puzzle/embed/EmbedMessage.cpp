#include "embed/EmbedMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

// The first match wins when names repeat; has tells a missing part from an empty one.
QByteArray EmbedMessage::Part(const QString& name, bool* has) const {
    for (const auto& [partName, bytes] : parts) {
        if (partName == name) {
            if (has)
                *has = true;
            return bytes;
        }
    }
    if (has)
        *has = false;
    return {};
}

EmbedMessage& EmbedMessage::AddPart(const QString& name, const QByteArray& bytes) {
    parts.emplace_back(name, bytes);
    return *this;
}

qint64 EmbedMessage::Integer(const char* key, qint64 fallback) const {
    const QJsonValue v = header.value(QLatin1String(key));
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // Whole numbers only, and only those a double holds exactly.
    if (d < -9007199254740992.0 || d > 9007199254740992.0 || d != double(qint64(d)))
        return fallback;
    return qint64(d);
}

QByteArray EmbedMessage::Encode() const {
    QJsonObject h = header;
    QJsonArray list;
    qint64 bodySize = 0;
    for (const auto& [name, bytes] : parts) {
        list.append(
            QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("size"), qint64(bytes.size())}});
        bodySize += bytes.size();
    }
    // The list is derived from parts, so an entry already in the header is replaced or dropped.
    if (!parts.empty())
        h.insert(QStringLiteral("parts"), list);
    else
        h.remove(QStringLiteral("parts"));
    const QByteArray json = QJsonDocument(h).toJson(QJsonDocument::Compact);
    if (json.size() > kMaxHeader || bodySize > kMaxBody)
        return {};
    QByteArray frame;
    frame.reserve(int(kPrefixSize + json.size() + bodySize));
    frame.append(kMagic, 4);
    // A header of 50 bytes and a body of 200 put 50 at frame offset 4 and 200 at offset 8.
    char sizes[8];
    qToLittleEndian<quint32>(quint32(json.size()), sizes);
    qToLittleEndian<quint32>(quint32(bodySize), sizes + 4);
    frame.append(sizes, 8);
    frame.append(json);
    for (const auto& part : parts)
        frame.append(part.second);
    return frame;
}
