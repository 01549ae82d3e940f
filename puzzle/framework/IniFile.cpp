#include "framework/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {
QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section named by a "[name]" line, or a null string for any other line.
QString SectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool EntryOf(const QString& line, QString* key, QString* value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0 || line.trimmed().startsWith(QLatin1Char(';')))
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::DefaultPath(const QString& baseName) {
    QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        dir = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(dir).filePath(baseName + QStringLiteral(".INI"));
}

bool IniFile::Lookup(const QString& section, const QString& entry, QString* value) const {
    bool inSection = false;
    for (const QString& line : ReadLines(path_)) {
        const QString name = SectionOf(line);
        if (!name.isNull()) {
            inSection = Same(name, section);
            continue;
        }
        QString key, v;
        if (inSection && EntryOf(line, &key, &v) && Same(key, entry)) {
            *value = v;
            return true;
        }
    }
    return false;
}

int IniFile::GetInt(const QString& section, const QString& entry, int def) const {
    QString v;
    if (!Lookup(section, entry, &v))
        return def;
    qsizetype n = 0;
    if (n < v.size() && (v[n] == QLatin1Char('-') || v[n] == QLatin1Char('+')))
        ++n;
    const qsizetype digitsFrom = n;
    while (n < v.size() && v[n].isDigit() && n - digitsFrom < 10)
        ++n;
    if (n == digitsFrom)
        return def;
    bool ok = false;
    const qlonglong value = v.left(n).toLongLong(&ok);
    if (!ok || value > INT32_MAX || value < INT32_MIN)
        return def;
    return int(value);
}

QString IniFile::GetString(const QString& section, const QString& entry, const QString& def) const {
    QString v;
    return Lookup(section, entry, &v) ? v : def;
}

bool IniFile::HasEntry(const QString& section, const QString& entry) const {
    QString v;
    return Lookup(section, entry, &v);
}

bool IniFile::WriteInt(const QString& section, const QString& entry, int value) {
    const QString text = QString::number(value);
    return Store(section, entry, &text);
}

bool IniFile::WriteString(const QString& section, const QString& entry, const QString& value) {
    // One line per entry: line breaks would start a new entry when read back.
    QString text = value;
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return Store(section, entry, &text);
}

bool IniFile::RemoveEntry(const QString& section, const QString& entry) {
    return Store(section, entry, nullptr);
}

bool IniFile::Store(const QString& section, const QString& entry, const QString* value) {
    QStringList lines = ReadLines(path_);
    qsizetype sectionLine = -1, insertAt = -1, entryLine = -1;
    QString existingKey; // an entry keeps the spelling it was written with
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = SectionOf(lines[i]);
        if (!name.isNull()) {
            inSection = Same(name, section);
            if (inSection && sectionLine < 0)
                sectionLine = insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        QString key, v;
        if (EntryOf(lines[i], &key, &v) && Same(key, entry)) {
            entryLine = i;
            existingKey = key;
            break;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    const QString newLine = value ? entry + QLatin1Char('=') + *value : QString();
    if (entryLine >= 0) {
        if (value) {
            const QString newLine = existingKey + QLatin1Char('=') + *value;
            if (lines[entryLine] == newLine)
                return true;
            lines[entryLine] = newLine;
        } else {
            lines.removeAt(entryLine);
        }
    } else if (!value) {
        return true;
    } else if (sectionLine >= 0) {
        lines.insert(insertAt, newLine);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(newLine);
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.write("\n");
    return file.commit();
}
