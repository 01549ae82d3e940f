#pragma once
// One message of the embedding protocol: a JSON object (the header) and any number of named binary
// parts (native data, pictures). On the wire a message is a frame:
//   "PZEM", header length (u32 little-endian), body length (u32 little-endian), header, body
// where the header is UTF-8 JSON and the body is the parts one after another, in the order and with
// the sizes the header's "parts" array gives ([{"name": ..., "size": ...}, ...]).
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

struct EmbedMessage {
    static constexpr char kMagic[4] = {'P', 'Z', 'E', 'M'};
    static constexpr int kPrefixSize = 12;
    // A header never needs more than a few kilobytes; a body holds a document and a picture.
    static constexpr qint64 kMaxHeader = 1 << 20;
    static constexpr qint64 kMaxBody = 64 << 20;

    QJsonObject header;
    std::vector<std::pair<QString, QByteArray>> parts;

    EmbedMessage() = default;
    explicit EmbedMessage(QJsonObject h) : header(std::move(h)) {}

    // The part of that name, or an empty array (has: whether there was one).
    QByteArray Part(const QString& name, bool* has = nullptr) const;
    EmbedMessage& AddPart(const QString& name, const QByteArray& bytes);

    // Header fields read with a fallback.
    QString String(const char* key) const { return header.value(QLatin1String(key)).toString(); }
    qint64 Integer(const char* key, qint64 fallback = -1) const;
    // A JSON number holding a whole value within [min, max]; the range is checked before any
    // conversion, so no number from a peer (1e308, NaN) reaches an integer type unchecked.
    static bool WholeNumber(const QJsonValue& value, qint64 min, qint64 max, qint64& out);
    static constexpr qint64 kLargestExact = qint64(1) << 53; // doubles hold whole numbers exactly up to here

    // The whole frame. Fails (empty result) only when the message exceeds the limits.
    QByteArray Encode() const;
};
