#pragma once
// Sounds through the sound card, with SDL_mixer. The window backend opens one and installs
// it with Audio::setOutput; nothing else in the game knows it exists.
//
// Each clip is converted once (per pitch) to the device's own rate and sample format and
// kept until its clip changes or goes away. Every sound gets a channel of its own, so
// one-shots overlap; a sound that finds every channel busy is skipped. Loudness is applied
// per channel as a volume plus a left/right balance.
#include "platform/audio/Audio.h"

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int channelCount = 32;

    // Opens the sound device. With no sound card SDL's usual drivers fail; then it tries
    // `fallbackDriver` (SDL's "dummy": sounds play to no one, at the pace of a real card).
    // nullptr, after one log line, when even that fails: the game then runs silent.
    static std::unique_ptr<SdlAudioOutput> open(const char* fallbackDriver = "dummy");
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    Handle start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                 Loudness loudness) override;
    void stop(Handle sound) override;
    void stopAll() override;
    bool playing(Handle sound) const override;
    void setLoudness(Handle sound, Loudness loudness) override;
    // A short loop (an engine note) glides to its new speed as it plays, with no restart; a
    // long loop or a device format the glide cannot write starts over at the nearest of 48
    // steps per octave; a one-shot keeps its speed.
    void setPitch(Handle sound, float pitch) override;
    void setPaused(Handle sound, bool paused) override;
    bool live() const override { return true; }

    // Holds every channel where it is (the window is minimised) and lets them go on.
    void pause(bool paused);
    bool paused() const { return paused_; }

    // The device as opened: SDL's driver name, frames per second, SDL sample format and
    // the number of speakers.
    const std::string& driver() const { return driver_; }
    int frequency() const { return frequency_; }
    unsigned format() const { return format_; }
    int speakers() const { return speakers_; }

    // Mono samples made at `fromRate`, as they sound at `toRate` when played `pitch` times
    // as fast (so 1/pitch as long), by linear interpolation.
    static std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate,
                                       float pitch);

private:
    SdlAudioOutput() = default;
    struct Converted;
    struct Glide;
    Converted* converted(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int channelOf(Handle sound) const;
    void apply(int channel, Loudness loudness, bool force);

    std::string driver_;
    int frequency_ = 0;
    unsigned format_ = 0;
    int speakers_ = 0;
    bool paused_ = false;
    unsigned long long serial_ = 0;
    // Which sound each channel plays, and the volume and balance last given to it.
    struct Channel {
        Handle sound = 0;
        int volume = -1;
        int left = -1, right = -1;
        std::weak_ptr<const AudioClip> clip;
        bool loop = false;
        float pitch = 1;
        bool held = false;
        // Owned by SDL_mixer's effect list, which frees it when the channel halts.
        Glide* glide = nullptr;
    };
    bool startGlide(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch);
    std::vector<Channel> channels_;
    // What a gliding channel plays while its effect writes the real sound over it.
    std::vector<unsigned char> silence_;
    Mix_Chunk* silenceChunk_ = nullptr;
    std::vector<std::unique_ptr<Converted>> cache_;
};
