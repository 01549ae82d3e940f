#pragma once
// A private profile: a sectioned text file ("[section]" lines, then "entry=value" lines), read on
// every query and rewritten whole (temporary file and rename) on every write, so two windows never
// see different values and a crash never leaves half a file. Section and entry names compare
// without regard to case; lines this class does not understand are kept as they are.
#include <QString>

class IniFile {
public:
    // The editor's own entries take a few hundred bytes and four recent paths at most 16 KB; a
    // larger file is no settings file of ours and is neither read nor replaced.
    static constexpr qint64 MaxFileBytes = 1 << 20;

    explicit IniFile(QString path);

    // The editor's settings store: puzzle.INI in $XDG_CONFIG_HOME (default ~/.config).
    static QString DefaultPath(const QString& baseName = QStringLiteral("puzzle"));

    const QString& Path() const { return path_; }

    // The leading decimal number of the entry (with an optional sign); def when the entry is
    // missing or does not start with a number.
    int GetInt(const QString& section, const QString& entry, int def) const;
    QString GetString(const QString& section, const QString& entry, const QString& def = QString()) const;
    bool HasEntry(const QString& section, const QString& entry) const;

    // False when the file could not be written (the file is then as it was), or when it is there
    // but could not be read.
    bool WriteInt(const QString& section, const QString& entry, int value);
    bool WriteString(const QString& section, const QString& entry, const QString& value);
    bool RemoveEntry(const QString& section, const QString& entry);

private:
    bool Lookup(const QString& section, const QString& entry, QString* value) const;
    bool Store(const QString& section, const QString& entry, const QString* value);

    QString path_;
};
