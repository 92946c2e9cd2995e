#pragma once
// Sounds: clips, sources on objects, one-shot sounds at a point, and a mixer whose volume
// parameters are in decibels. With no sound device (headless) nothing is heard, but every
// sound that starts is written to a log that tests can read.
#include "platform/Component.h"
#include "platform/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AudioClip {
    std::string name;
    // Seconds.
    float length = 1;
    // Mono samples in [-1, 1] at `frequency`; empty until the clip is generated.
    std::vector<float> samples;
    int frequency = 44100;

    static std::shared_ptr<AudioClip> make(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    // Playback speed; also shortens or lengthens the clip.
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    // Still "playing", just not heard.
    bool mute = false;
    // 0: heard the same everywhere; 1: fully positional.
    float spatialBlend = 0;
    // The mixer volume parameter this source goes through ("" for none).
    std::string mixerGroup;

    void play();
    void stop();
    // True from play until the clip has run (at its pitch, on unscaled time: the race pause
    // does not cut sounds), or until stop; always while looping.
    bool isPlaying() const;
    // Plays another clip once over whatever this source plays; does not change `clip`.
    void playOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale = 1);

    void awake() override;
    void onDestroy() override;

private:
    bool playing_ = false;
    float startedAt_ = 0;
};

class Audio {
public:
    struct Played {
        std::string clip;
        Vec3 position;
        float volume = 1;
        // Unscaled time when it started.
        float time = 0;
        // The source's object name, "" for playClipAtPoint.
        std::string source;
    };

    // A one-shot sound at a world position, on a temporary source of its own.
    static void playClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

    // Mixer volume parameters in decibels (0 dB is full volume, -80 dB silence).
    static void setMixerFloat(std::string_view name, float decibels);
    // False (and value untouched) for a parameter never set.
    static bool getMixerFloat(std::string_view name, float& decibels);
    // The linear gain of a parameter (1 for one never set).
    static float mixerGain(std::string_view name);

    // Master volume, linear.
    static inline float listenerVolume = 1;

    // Every sound started since the last reset, in order.
    static const std::vector<Played>& log();
    static int playedCount(std::string_view clipName);
    static void clearLog();

    // Clears the log and the mixer (Engine::reset calls it).
    static void reset();
};
