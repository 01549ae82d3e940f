#pragma once
// Plays the generator's wave files. A missing file, a file that will not load or a machine without
// a sound device plays nothing; waiting for the end is bounded, so nothing ever hangs on sound.
//
// A sound effect reports itself as playing for a while after a short sound has ended (on a
// PulseAudio server often until the next click), and stopping it to start it again at once lost
// about every other click. So each file has a few voices, and a click starts one that is free.
#include "ui/SoundVoice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // Voices of one file playing at once, at most; a click beyond them is not played.
    static constexpr int MaxVoices = 8;
    using VoiceMaker = std::function<std::unique_ptr<SoundVoice>(const QString& path)>;

    // maker: how a voice of a file is made (a Qt sound effect unless given).
    explicit SoundPlayer(QObject* parent = nullptr, VoiceMaker maker = {});

    // Starts a file (a name without folder is looked up like the other assets). With wait, returns
    // when it has finished, after at most the file's length and a second.
    void Play(const QString& fileName, bool wait);

    // How many voices the file has now.
    int VoiceCount(const QString& path) const;

    // The playing time of a PCM wave file in milliseconds, 0 when it is not one.
    static int WaveMilliseconds(const QString& path);

private:
    // A voice of path that is not playing, made when every one is busy; nullptr when all
    // MaxVoices are playing.
    SoundVoice* FreeVoice(const QString& path);

    VoiceMaker maker_;
    std::map<QString, std::vector<std::unique_ptr<SoundVoice>>> voices_;
};
