// The sound player's voices: every click starts a voice that is not playing, so no click is lost
// to stopping and restarting a sound effect that still counts itself as playing.
#include "ui/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace {

const QString kClick = QStringLiteral(TEST_BINARY_ROOT "/share/quillgrove/click1.wav");

// Behaves as a sound effect does on a sound server: once started it keeps saying it plays until
// told otherwise (here: until the test ends the sound), and a start while it plays is not heard.
struct FakeVoice final : SoundVoice {
    struct Log {
        int heard = 0;
        int lost = 0;
        std::vector<FakeVoice*> voices;
    };
    explicit FakeVoice(Log& log) : log_(log) { log_.voices.push_back(this); }
    bool IsPlaying() const override { return playing; }
    bool IsLoading() const override { return false; }
    bool IsReady() const override { return true; }
    void Play() override {
        if (playing)
            ++log_.lost;
        else
            ++log_.heard;
        playing = true;
    }
    bool playing = false;

private:
    FakeVoice::Log& log_;
};

TEST(SoundPlayer, EveryClickStartsAVoiceThatIsNotPlaying) {
    ASSERT_TRUE(QFile::exists(kClick)) << kClick.toStdString();
    FakeVoice::Log log;
    SoundPlayer player(nullptr, [&](const QString&) { return std::make_unique<FakeVoice>(log); });

    // Clicks in quick succession, each while the ones before still count as playing.
    for (int i = 0; i < 5; ++i)
        player.Play(kClick, false);
    EXPECT_EQ(log.heard, 5);
    EXPECT_EQ(log.lost, 0);
    EXPECT_EQ(player.VoiceCount(kClick), 5);

    // Once they have ended their voices serve again; no new one is made.
    for (FakeVoice* v : log.voices)
        v->playing = false;
    for (int i = 0; i < 5; ++i)
        player.Play(kClick, false);
    EXPECT_EQ(log.heard, 10);
    EXPECT_EQ(log.lost, 0);
    EXPECT_EQ(player.VoiceCount(kClick), 5);

    // More at once than can be heard: the voices are kept to their number, nothing is restarted.
    for (int i = 0; i < 2 * SoundPlayer::MaxVoices; ++i)
        player.Play(kClick, false);
    EXPECT_EQ(player.VoiceCount(kClick), SoundPlayer::MaxVoices);
    EXPECT_EQ(log.lost, 0);
    EXPECT_EQ(log.heard, 10 + SoundPlayer::MaxVoices - 5) << "the five still playing and three new ones";
}

TEST(SoundPlayer, AMissingFileMakesNoVoice) {
    int made = 0;
    SoundPlayer player(nullptr, [&](const QString&) {
        ++made;
        return std::unique_ptr<SoundVoice>();
    });
    player.Play(QDir::current().filePath(QStringLiteral("no-such-sound.wav")), false);
    player.Play(QStringLiteral("no-such-sound.wav"), true);
    EXPECT_EQ(made, 0);
}

} // namespace
