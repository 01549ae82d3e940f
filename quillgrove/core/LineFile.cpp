#include "core/LineFile.h"

#include <QSaveFile>
#include <QStringDecoder>

bool LineFile::Open(const QString& path) {
    file_.close();
    file_.setFileName(path);
    pendingCr_ = false;
    return file_.open(QIODevice::ReadOnly);
}

std::optional<QString> LineFile::ReadLine() {
    if (!file_.isOpen())
        return std::nullopt;
    QByteArray bytes;
    bool ended = false;
    char ch = 0;
    while (file_.getChar(&ch)) {
        if (pendingCr_) {
            pendingCr_ = false;
            if (ch == '\n')
                continue; // the LF of a CR LF that ended the previous line
        }
        if (ch == '\n') {
            ended = true;
            break;
        }
        if (ch == '\r') {
            pendingCr_ = true;
            ended = true;
            break;
        }
        if (bytes.size() >= MaxLineBytes)
            return std::nullopt;
        bytes.append(ch);
    }
    if (!ended && bytes.isEmpty())
        return std::nullopt; // end of file
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
        text = windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes);
    }
    return text;
}

std::optional<int16_t> LineFile::ReadNumber() {
    const std::optional<QString> line = ReadLine();
    if (!line)
        return std::nullopt;
    return ParseNumber(*line);
}

QString LineFile::NumberText(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(value < 0 ? -value : value) + QLatin1Char(' ');
}

std::optional<int16_t> LineFile::ParseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == '-' || c == '+')))
            return std::nullopt;
    }
    bool ok = false;
    const short value = trimmed.toShort(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

QString LineFile::OneLine(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {QChar('\r'), QChar('\n'), QChar(0x2028), QChar(0x2029), QChar(0x0085)})
        out.replace(c, QLatin1Char(' '));
    return out;
}

bool LineFile::WriteLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data;
    for (const QString& line : lines) {
        data += OneLine(line).toUtf8();
        data += "\r\n";
    }
    // A write cut short (a full disk, a file size limit) can still be reported as complete by the
    // buffered device, so the size on disk is checked before the file replaces the old one.
    if (file.write(data) != data.size() || !file.flush() || file.size() != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
