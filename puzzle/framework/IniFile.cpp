/*
 * Reads and edits a text settings file made of "[section]" lines and "key=value" entries. Nothing
 * is cached: each lookup and each store reads the file again through ReadLines. The getters go
 * through Lookup, while the two writers and RemoveEntry go through Store, which edits the list of
 * lines and writes the whole file back only when something changed. Lines it does not recognise,
 * such as ";" comments, keep their place.
 */
#include "framework/IniFile.h"

#include "framework/RegularFile.h"
#include "framework/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {
// The file's lines; none for a missing file, nothing at all for one that is there but cannot be
// read (not a regular file, too large, no permission).
std::optional<QStringList> ReadLines(const QString& path) {
    QByteArray bytes;
    switch (RegularFile::Read(path, IniFile::MaxFileBytes, &bytes)) {
    case RegularFile::Status::Ok:
        break;
    case RegularFile::Status::Missing:
        return QStringList();
    default:
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A closing newline leaves an empty last piece: "a=1\n" splits into "a=1" and "". Without
    // this, Store, which ends the file with a newline itself, would add a blank line at each save.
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
    // Refuses a line without "=" (-1) and one that starts with it (0). Only the first "=" divides,
    // so "a=b=c" gives key "a" and value "b=c".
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
    // The XDG base directory rules allow only absolute paths here, so a relative one counts as
    // unset.
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        dir = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(dir).filePath(baseName + QStringLiteral(".INI"));
}

bool IniFile::Lookup(const QString& section, const QString& entry, QString* value) const {
    bool inSection = false;
    // A file that cannot be read looks empty here, so the getters fall back to their defaults.
    for (const QString& line : ReadLines(path_).value_or(QStringList())) {
        const QString name = SectionOf(line);
        if (!name.isNull()) {
            // Set anew at each header, so a section that appears twice is searched in both places
            // and the first match wins.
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
    // Text after the digits is ignored: "12px" gives 12, while "px" or a lone "-" gives def.
    if (n == digitsFrom)
        return def;
    bool ok = false;
    const qlonglong value = v.left(n).toLongLong(&ok);
    // The value is parsed in 64 bits so that one such as 4000000000 is seen to be out of range and
    // gives def.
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
    // A null value tells Store to delete every copy of the entry.
    return Store(section, entry, nullptr);
}

bool IniFile::Store(const QString& section, const QString& entry, const QString* value) {
    // A settings file that is there but cannot be read is never replaced by one made from nothing.
    std::optional<QStringList> read = ReadLines(path_);
    if (!read)
        return false;
    QStringList lines = std::move(*read);
    qsizetype sectionLine = -1, insertAt = -1, entryLine = -1;
    QString existingKey; // an entry keeps the spelling it was written with
    bool inSection = false, inFirstSection = false, changed = false;
    // The index is advanced by hand, because removing a line moves the next one to i.
    for (qsizetype i = 0; i < lines.size();) {
        const QString name = SectionOf(lines[i]);
        if (!name.isNull()) {
            inSection = Same(name, section);
            inFirstSection = inSection && sectionLine < 0;
            // Both start just below the header, so an empty section takes its new entry there.
            if (inFirstSection)
                sectionLine = insertAt = i + 1;
            ++i;
            continue;
        }
        QString key, v;
        if (inSection && EntryOf(lines[i], &key, &v) && Same(key, entry)) {
            // The first copy takes the new value; every other copy goes, or a later lookup could
            // still find one.
            if (value && entryLine < 0) {
                entryLine = i;
                existingKey = key;
                ++i;
            } else {
                // With a value to store, removal starts only after entryLine is set and below it,
                // so that index stays valid.
                lines.removeAt(i);
                changed = true;
            }
            continue;
        }
        // Keeps a new entry above the blank lines that end the section: with "[A]", "a=1", "",
        // "[B]" it goes in at index 2.
        if (inFirstSection && !lines[i].trimmed().isEmpty())
            insertAt = i + 1;
        ++i;
    }
    if (value) {
        if (entryLine >= 0) {
            const QString newLine = existingKey + QLatin1Char('=') + *value;
            // The whole line is compared, so "a = 1" is rewritten as "a=1" even when the value is
            // the same.
            if (lines[entryLine] != newLine) {
                lines[entryLine] = newLine;
                changed = true;
            }
        } else if (sectionLine >= 0) {
            lines.insert(insertAt, entry + QLatin1Char('=') + *value);
            changed = true;
        } else {
            // Sets the new section off with a blank line, unless the file is empty or already ends
            // in one.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines.append(entry + QLatin1Char('=') + *value);
            changed = true;
        }
    }
    // Storing the value already there, or removing an absent entry, succeeds without touching the
    // disk.
    if (!changed)
        return true;
    // The settings folder may not exist yet at the first store.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return SaveFile::WriteWhole(path_, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
