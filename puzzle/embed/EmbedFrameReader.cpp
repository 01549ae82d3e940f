/*
 * Bytes collect in one buffer, and each call to Next tries to cut a single frame from its front:
 * magic, two little-endian lengths, a JSON header, then the body split by the header's "parts"
 * list. An incomplete frame stays buffered and is examined again from its prefix on the next call.
 * The first failure is kept in the error text, which blocks both further input and further
 * parsing.
 */
#include "embed/EmbedFrameReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <cstring>

void EmbedFrameReader::Feed(const QByteArray& bytes) {
    if (error_.isEmpty())
        buffer_.append(bytes);
}

EmbedFrameReader::Result EmbedFrameReader::Fail(const QString& why) {
    error_ = why;
    buffer_.clear();
    return Result::Error;
}

EmbedFrameReader::Result EmbedFrameReader::Next(EmbedMessage& message) {
    if (!error_.isEmpty())
        return Result::Error;
    // The magic is checked as soon as its bytes are there, so a stream of something else fails at once.
    const int magicBytes = std::min<qsizetype>(4, buffer_.size());
    // An empty buffer compares zero bytes, which counts as a match, and ends in NeedMore below.
    if (memcmp(buffer_.constData(), EmbedMessage::kMagic, magicBytes) != 0)
        return Fail(QStringLiteral("a frame does not start with PZEM"));
    if (buffer_.size() < EmbedMessage::kPrefixSize)
        return Result::NeedMore;
    const auto* prefix = reinterpret_cast<const uchar*>(buffer_.constData());
    // Held in 64 bits so that the sum of prefix and both lengths cannot overflow.
    const qint64 headerSize = qFromLittleEndian<quint32>(prefix + 4);
    const qint64 bodySize = qFromLittleEndian<quint32>(prefix + 8);
    if (headerSize > EmbedMessage::kMaxHeader)
        return Fail(QStringLiteral("a header of %1 bytes is over the limit").arg(headerSize));
    if (bodySize > EmbedMessage::kMaxBody)
        return Fail(QStringLiteral("a body of %1 bytes is over the limit").arg(bodySize));
    if (buffer_.size() < EmbedMessage::kPrefixSize + headerSize + bodySize)
        return Result::NeedMore;

    QJsonParseError parseError;
    const QJsonDocument json =
        QJsonDocument::fromJson(buffer_.mid(EmbedMessage::kPrefixSize, headerSize), &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject())
        return Fail(QStringLiteral("a header is not a JSON object"));
    EmbedMessage result(json.object());

    const QJsonValue partsValue = result.header.value(QStringLiteral("parts"));
    if (!partsValue.isUndefined() && !partsValue.isArray())
        return Fail(QStringLiteral("\"parts\" is not a list"));
    qint64 offset = EmbedMessage::kPrefixSize + headerSize;
    const qint64 end = offset + bodySize;
    for (const QJsonValue& entry : partsValue.toArray()) {
        const QJsonObject part = entry.toObject();
        const QJsonValue name = part.value(QStringLiteral("name"));
        const QJsonValue size = part.value(QStringLiteral("size"));
        // A non-number becomes -1. The range test must precede the cast, which is undefined for
        // huge values; 2.5 fails because it casts to 2. With 10 body bytes, sizes 4 and 7 fail at
        // the second, since 6 remain.
        const double bytes = size.toDouble(-1);
        if (!name.isString() || !size.isDouble() || bytes < 0 || bytes > double(end - offset) ||
            bytes != double(qint64(bytes)))
            return Fail(QStringLiteral("a part's name or size is wrong"));
        result.AddPart(name.toString(), buffer_.mid(offset, qint64(bytes)));
        offset += qint64(bytes);
    }
    // Without "parts" the loop is skipped, so only an empty body passes.
    if (offset != end)
        return Fail(QStringLiteral("the parts do not fill the body"));
    result.header.remove(QStringLiteral("parts"));
    // Bytes of a following frame stay for the next call.
    buffer_.remove(0, end);
    message = std::move(result);
    return Result::Message;
}
