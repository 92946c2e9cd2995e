#pragma once
// The final mix, made in software: what the speakers would play, 44.1 kHz stereo, mixed a
// frame's time at a time. Installed in front of another output (the sound card) it passes
// every call on as well, so a window is heard and recorded at once; on its own (headless)
// it is the only place sounds go. The same frames of the same run give the same samples.
//
//     MixdownOutput mix(Audio::output());
//     Audio::setOutput(&mix);
//     ... frames ...
//     Audio::setOutput(mix.through());
//     mix.writeWav("race.wav", error);
#include "platform/audio/Audio.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MixdownOutput : public AudioOutput {
public:
    static constexpr int rate = 44100;

    explicit MixdownOutput(AudioOutput* through = nullptr) : through_(through) {}
    AudioOutput* through() const { return through_; }

    Handle start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                 Loudness loudness) override;
    void stop(Handle sound) override;
    void stopAll() override;
    bool playing(Handle sound) const override;
    void setLoudness(Handle sound, Loudness loudness) override;
    void setPitch(Handle sound, float pitch) override;
    void setGroup(Handle sound, std::string_view group) override;
    void setPaused(Handle sound, bool paused) override;
    void advance(float seconds) override;

    // Holds every sound where it is; held time is mixed as silence.
    void pause(bool paused) { paused_ = paused; }

    // Interleaved left/right samples so far, before clipping.
    const std::vector<float>& samples() const { return mix_; }
    long long frames() const { return static_cast<long long>(mix_.size() / 2); }
    // Root mean square of each whole second (the last, partial one too), over both ears: of
    // the whole mix, or of the sounds of one mixer group only ("" is sounds with none).
    std::vector<float> rmsPerSecond() const;
    std::vector<float> rmsPerSecond(const std::string& group) const;
    std::vector<std::string> groups() const;

    // 16-bit PCM, clipped at full scale.
    bool writeWav(const std::filesystem::path& file, std::string& error) const;

private:
    struct Voice {
        Handle handle = 0;
        Handle outer = 0;
        std::shared_ptr<const AudioClip> clip;
        double at = 0;
        float pitch = 1;
        bool loop = false;
        Loudness loudness;
        std::string group;
        bool held = false;
    };
    Voice* find(Handle sound);
    const Voice* find(Handle sound) const;

    AudioOutput* through_;
    std::vector<Voice> voices_;
    Handle serial_ = 0;
    bool paused_ = false;
    double clock_ = 0;
    std::vector<float> mix_;
    // Sum of squares per second, per group.
    std::map<std::string, std::vector<double>> energy_;
    std::vector<double> energyAll_;
};

// Reads back a WAV file of 16-bit PCM (as writeWav makes): interleaved samples in [-1, 1],
// its rate and its channel count; false when it is not one.
bool readWav(const std::filesystem::path& file, std::vector<float>& samples, int& rate, int& channels);
// Writes interleaved samples in [-1, 1] as 16-bit PCM.
bool writeWavFile(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
                  int channels, std::string& error);
