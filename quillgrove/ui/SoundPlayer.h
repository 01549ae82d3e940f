#pragma once
// Plays the generator's wave files. A missing file, a file that will not load or a machine without
// a sound device plays nothing; waiting for the end is bounded, so nothing ever hangs on sound.
#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // Starts a file (a name without folder is looked up like the other assets). With wait, returns
    // when it has finished, after at most the file's length and a second.
    void Play(const QString& fileName, bool wait);

    // The playing time of a PCM wave file in milliseconds, 0 when it is not one.
    static int WaveMilliseconds(const QString& path);

private:
    QSoundEffect* EffectFor(const QString& path);
    QHash<QString, QSoundEffect*> effects_;
};
