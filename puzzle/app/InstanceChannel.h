#pragma once
// Lets a second start of the program hand its document to the one already running, over a local
// socket only this user can reach. The socket lives in the user's runtime folder, or beside the
// settings file when there is none, and is named after the settings file, so each settings store
// has its own running instance.
#include <QObject>
#include <QString>

class QLocalServer;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(const QString& profilePath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket's path.
    const QString& Name() const { return name_; }
    // Gives path to a running instance; false when none answers.
    bool HandOver(const QString& path) const;
    // Starts answering later starts; false when that is not possible (then each start runs alone).
    bool Listen();

Q_SIGNALS:
    void OpenRequested(const QString& path);

private:
    void ReadConnection();

    QString name_;
    QLocalServer* server_ = nullptr;
};
