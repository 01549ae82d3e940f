#pragma once
// Cuts the incoming byte stream of the embedding protocol into messages. Nothing in a frame is
// trusted: the magic, both lengths and every part size are checked against the limits and against
// each other before anything is taken, and a frame that breaks a rule ends the stream with an
// error (the connection is then unusable, since the next frame's start is unknown).
#include "embed/EmbedMessage.h"

#include <QByteArray>
#include <QString>

class EmbedFrameReader {
public:
    enum class Result { Message, NeedMore, Error };

    void Feed(const QByteArray& bytes);
    // The next complete message into message; NeedMore until one is complete; Error for a broken
    // frame (ErrorText says why; every later call returns Error too).
    Result Next(EmbedMessage& message);
    const QString& ErrorText() const { return error_; }
    // Bytes received but not yet taken.
    qint64 Pending() const { return buffer_.size(); }

private:
    Result Fail(const QString& why);

    QByteArray buffer_;
    QString error_;
};
