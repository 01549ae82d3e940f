#include "embed/EmbedMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <algorithm>
#include <cmath>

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

bool EmbedMessage::WholeNumber(const QJsonValue& value, qint64 min, qint64 max, qint64& out) {
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    min = std::max(min, -kLargestExact);
    max = std::min(max, kLargestExact);
    // Comparisons first (false for NaN too): only a number in range may be converted.
    if (!(d >= double(min) && d <= double(max)) || d != std::trunc(d))
        return false;
    out = qint64(d);
    return true;
}

qint64 EmbedMessage::Integer(const char* key, qint64 fallback) const {
    qint64 value = 0;
    return WholeNumber(header.value(QLatin1String(key)), -kLargestExact, kLargestExact, value) ? value
                                                                                               : fallback;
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
    char sizes[8];
    qToLittleEndian<quint32>(quint32(json.size()), sizes);
    qToLittleEndian<quint32>(quint32(bodySize), sizes + 4);
    frame.append(sizes, 8);
    frame.append(json);
    for (const auto& part : parts)
        frame.append(part.second);
    return frame;
}
