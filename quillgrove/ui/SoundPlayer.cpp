#include "ui/SoundPlayer.h"

#include "ui/AssetLocator.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

uint32_t Le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Runs the event loop until done() holds or the time is up.
template <typename Done> void WaitFor(Done done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    QEventLoop loop;
    while (!done() && !deadline.hasExpired()) {
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// A voice on a Qt sound effect, loaded from its file when it is made.
class EffectVoice final : public SoundVoice {
public:
    explicit EffectVoice(const QString& path) : effect_(std::make_unique<QSoundEffect>()) {
        effect_->setSource(QUrl::fromLocalFile(path));
    }

    bool IsPlaying() const override { return effect_->isPlaying(); }
    bool IsLoading() const override {
        return effect_->status() == QSoundEffect::Loading || effect_->status() == QSoundEffect::Null;
    }
    bool IsReady() const override { return effect_->status() == QSoundEffect::Ready; }
    void Play() override { effect_->play(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace

SoundPlayer::SoundPlayer(QObject* parent, VoiceMaker maker) : QObject(parent), maker_(std::move(maker)) {
    if (!maker_) {
        maker_ = [](const QString& path) -> std::unique_ptr<SoundVoice> {
            return std::make_unique<EffectVoice>(path);
        };
    }
}

int SoundPlayer::WaveMilliseconds(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(4096);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length of the sound.
    for (int at = 12; at + 8 <= head.size();) {
        const QByteArray id = head.mid(at, 4);
        const uint32_t size = Le(head, at + 4, 4);
        if (id == "fmt " && at + 20 <= head.size())
            byteRate = Le(head, at + 16, 4);
        if (id == "data")
            return byteRate > 0 ? static_cast<int>(static_cast<uint64_t>(size) * 1000 / byteRate) : 0;
        if (size > static_cast<uint32_t>(head.size()))
            break;
        at += 8 + static_cast<int>(size + (size & 1));
    }
    return 0;
}

int SoundPlayer::VoiceCount(const QString& path) const {
    const auto found = voices_.find(path);
    return found != voices_.end() ? static_cast<int>(found->second.size()) : 0;
}

SoundVoice* SoundPlayer::FreeVoice(const QString& path) {
    std::vector<std::unique_ptr<SoundVoice>>& list = voices_[path];
    for (const auto& voice : list)
        if (!voice->IsPlaying())
            return voice.get();
    if (static_cast<int>(list.size()) >= MaxVoices)
        return nullptr;
    list.push_back(maker_(path));
    return list.back().get();
}

void SoundPlayer::Play(const QString& fileName, bool wait) {
    // The generator's own sounds come by name and live with its other installed files.
    const QString path = AssetLocator::Find(fileName);
    const int length = WaveMilliseconds(path);
    if (length <= 0)
        return; // missing or not a wave file: silence
    SoundVoice* voice = FreeVoice(path);
    if (voice == nullptr)
        return; // as many of this sound as can be heard are playing already
    if (!wait) {
        // A sound that is still loading starts once it has loaded; the caller never waits.
        voice->Play();
        return;
    }
    // Loading is asynchronous; give it a moment, and give up quietly on an error.
    WaitFor([voice] { return !voice->IsLoading(); }, 2000);
    if (!voice->IsReady())
        return;
    voice->Play();
    WaitFor([voice] { return !voice->IsPlaying(); }, length + 1000);
}
