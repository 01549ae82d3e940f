#pragma once
// One loaded sound that can be started: the sound player keeps several of one file, so that a new
// click never has to stop and restart one that still counts as playing.
class SoundVoice {
public:
    virtual ~SoundVoice() = default;
    virtual bool IsPlaying() const = 0;
    // Still loading its file (it starts once loaded when asked to play before).
    virtual bool IsLoading() const = 0;
    // Loaded and able to play.
    virtual bool IsReady() const = 0;
    virtual void Play() = 0;
};
