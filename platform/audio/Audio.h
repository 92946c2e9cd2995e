#pragma once
// Sounds: clips, sources on objects, one-shot sounds at a point, and a mixer whose volume
// parameters are in decibels. Every sound that starts is written to a log that tests can
// read. What is heard depends on the AudioOutput installed: headless there is none and
// nothing is heard; a window installs one that plays through the sound card.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstddef>
#include <functional>
#include <future>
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
    // Bump after changing `samples` in place, so an output converts the clip again.
    int revision = 0;
    // Makes the samples the first time the clip is about to be heard, for clips too costly
    // to make in runs where nothing listens (long music with no output installed).
    std::function<void(AudioClip&)> generate;

    // Makes the samples here, or waits for the making that makeAside started.
    void prepare();
    // Starts making the samples on a thread of their own (a sound card must not wait a
    // frame for a piece of music); ready() says when they are in.
    void makeAside();
    // True when nothing is left to make; takes in the samples made aside once they are done.
    bool ready();

    static std::shared_ptr<AudioClip> make(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }

private:
    struct Made {
        std::vector<float> samples;
        int frequency = 0;
    };
    std::future<Made> making_;
    void takeMade();
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    // Playback speed; also shortens or lengthens the clip. Loop is taken when a sound starts;
    // pitch, volume, mute, spatialBlend, mixerGroup and the place every frame (an engine note
    // follows its revs).
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    // Still "playing", just not heard.
    bool mute = false;
    // 0: heard the same everywhere; 1: fully positional.
    float spatialBlend = 0;
    // The mixer volume parameters this source goes through, from the master down and
    // separated by '/' ("master/music"); "" for none.
    std::string mixerGroup;

    void play();
    void stop();
    // Holds the source's own clip where it is (the pause menu), and lets it go on. A held
    // sound still counts as playing.
    void pause();
    void unPause();
    bool isPaused() const { return paused_; }
    // True from play until the clip has run (at its pitch, on unscaled time: the race pause
    // does not cut sounds), or until stop; always while looping.
    bool isPlaying() const;
    // Plays another clip once over whatever this source plays; does not change `clip`.
    // Destroying the source ends its one-shots too.
    void playOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale = 1);

    void awake() override;
    void onDestroy() override;
    ~AudioSource() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float startedAt_ = 0;
    float pausedAt_ = 0;
};

// How loud a sound is in each ear, linear (1 is the clip as made).
struct Loudness {
    float left = 1, right = 1;
};

// Where the ears are: the main camera's place and its right axis.
struct Listener {
    Vec3 position;
    Vec3 right{1, 0, 0};
};

// Where sounds become audible. The game never talks to one: Audio and AudioSource start,
// stop and adjust sounds through whichever is installed with Audio::setOutput.
class AudioOutput {
public:
    // Names one sound while it plays; 0 is no sound.
    using Handle = unsigned long long;
    virtual ~AudioOutput() = default;
    // Starts `clip` at a playback speed; 0 when it cannot be heard now (nothing to play, or
    // every channel is busy: the sound is skipped, never queued).
    virtual Handle start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                         Loudness loudness) = 0;
    virtual void stop(Handle sound) = 0;
    virtual void stopAll() = 0;
    // False once the sound has run out or was stopped.
    virtual bool playing(Handle sound) const = 0;
    virtual void setLoudness(Handle sound, Loudness loudness) = 0;
    // Holds one sound where it is, or lets it go on.
    virtual void setPaused(Handle, bool) {}
    // A new playback speed for a sound already playing.
    virtual void setPitch(Handle, float) {}
    // The mixer group a sound goes through, said once after it starts (for outputs that
    // measure groups apart).
    virtual void setGroup(Handle, std::string_view) {}
    // The frame's unscaled time has passed; outputs that mix by themselves mix it now.
    virtual void advance(float) {}
    // Plays in real time on a device: a clip still to be made is made aside and its sound
    // starts once it is ready. An output that mixes by frames (a recording) waits instead,
    // so the same run always gives the same samples.
    virtual bool live() const { return false; }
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

    // A one-shot sound at a world position, on a temporary source of its own; fully
    // positional, so it is heard by its distance and side from the main camera.
    static void playClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1,
                                std::string_view mixerGroup = {});

    // Mixer volume parameters in decibels (0 dB is full volume, -80 dB silence).
    static void setMixerFloat(std::string_view name, float decibels);
    // False (and value untouched) for a parameter never set.
    static bool getMixerFloat(std::string_view name, float& decibels);
    // The linear gain of a parameter (1 for one never set); of a '/'-separated group, the
    // product of its parameters.
    static float mixerGain(std::string_view name);

    // Master volume, linear.
    static inline float listenerVolume = 1;

    // Positional sounds are heard in full up to this distance from the listener, and fade
    // out linearly to nothing at silentDistance.
    static constexpr float fullVolumeDistance = 15;
    static constexpr float silentDistance = 200;
    // How much a sound fully to one side is taken out of the other ear.
    static constexpr float panDepth = 0.75f;

    // The mix rule: volume × gain of its mixer group × listenerVolume, nothing when muted;
    // the positional part (distance, side) is blended in by spatialBlend. With no listener
    // everything is heard as if spatialBlend were 0.
    static Loudness loudness(float volume, std::string_view mixerGroup, bool mute, float spatialBlend,
                             Vec3 at, const std::optional<Listener>& listener);
    // The main camera as the listener, if there is one.
    static std::optional<Listener> listener();

    // Installs where sounds go (nullptr: nowhere). Whatever the old output played stops.
    // The caller keeps ownership and must uninstall it before destroying it.
    static void setOutput(AudioOutput* output);
    static AudioOutput* output();
    // Brings the loudness of every sound still playing up to date, so that a change of the
    // mixer, a volume or the camera is heard at once; the window calls it every frame.
    static void update();

    // The sounds started since the last reset, in order: at least the latest logKept of them.
    static constexpr std::size_t logKept = 512;
    static const std::vector<Played>& log();
    // Every start of the clip since the last reset, however long ago.
    static int playedCount(std::string_view clipName);
    static void clearLog();

    // Clears the log and the mixer and stops every sound (Engine::reset calls it).
    static void reset();
};
