#pragma once
// The recent-file list of the File menu: the last four documents opened or saved, newest first,
// kept in the settings store under "Recent File List" as File1 to File4.
#include <QObject>
#include <QStringList>

class IniFile;

class RecentFileList : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 4;

    explicit RecentFileList(IniFile& store, QObject* parent = nullptr);

    void Load();
    const QStringList& Files() const { return files_; }
    // Puts path (made absolute) first; written to the store at once.
    void Add(const QString& path);
    void Remove(int index);

    // The menu text of entry index: "&1 name", with a long folder shortened in the middle.
    QString MenuText(int index, const QString& currentDir = QString()) const;

Q_SIGNALS:
    void Changed();

private:
    void Save();

    IniFile& store_;
    QStringList files_;
};
