/*
 * Logs each sound that starts, keeps mixer volumes in decibels, and judges from the clock whether
 * a source is still playing. Sources and one-shots at a point all go through record(), which
 * stamps them with unscaled time. The log and mixer are one process-wide state that lasts across
 * scenes until cleared.
 */
#include "platform/Audio.h"

#include "platform/Time.h"

#include <cmath>
#include <map>

namespace {
struct AudioState {
    std::vector<Audio::Played> log;
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, float, std::less<>> mixer;
};

// Built on first use, so a caller running during static initialisation still finds it ready.
AudioState& state() {
    static AudioState s;
    return s;
}

void record(const AudioClip& clip, Vec3 position, float volume, std::string source) {
    // The volume is logged as passed in, before mute, mixer gain or master volume, so a muted
    // source still leaves an entry.
    state().log.push_back({clip.name, position, volume, Time::unscaledTime, std::move(source)});
}
} // namespace

// ---------------------------------------------------------------- AudioSource

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = Time::unscaledTime;
    Vec3 at = isAttached() ? transform().position() : Vec3{};
    record(*clip, at, volume, objectName());
}

void AudioSource::stop() {
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    // A zero or negative pitch counts as 1, which avoids dividing by zero. At pitch 2 a 3-second
    // clip ends after 1.5 seconds.
    float p = pitch > 0 ? pitch : 1;
    return Time::unscaledTime - startedAt_ < clip->length / p;
}

// Leaves playing_ and startedAt_ alone, so isPlaying() knows nothing of one-shots.
void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale) {
    if (!other) return;
    Vec3 at = isAttached() ? transform().position() : Vec3{};
    record(*other, at, volume * volumeScale, objectName());
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    stop();
}

// ---------------------------------------------------------------- Audio

void Audio::playClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    if (clip) record(*clip, position, volume, "");
}

void Audio::setMixerFloat(std::string_view name, float decibels) {
    auto& m = state().mixer;
    auto it = m.find(name);
    if (it == m.end())
        m.emplace(std::string(name), decibels);
    else
        it->second = decibels;
}

bool Audio::getMixerFloat(std::string_view name, float& decibels) {
    auto& m = state().mixer;
    auto it = m.find(name);
    if (it == m.end()) return false;
    decibels = it->second;
    return true;
}

// Every 20 dB is a factor of ten: 0 dB gives 1, -20 dB gives 0.1.
float Audio::mixerGain(std::string_view name) {
    float db = 0;
    if (!getMixerFloat(name, db)) return 1;
    // -80 dB is the mixer's floor: silence rather than a tiny gain.
    return db <= -80 ? 0.0f : std::pow(10.0f, db / 20.0f);
}

const std::vector<Audio::Played>& Audio::log() {
    return state().log;
}

int Audio::playedCount(std::string_view clipName) {
    int n = 0;
    for (const auto& p : state().log)
        if (p.clip == clipName) ++n;
    return n;
}

void Audio::clearLog() {
    state().log.clear();
}

// Also restores the master volume, but sources keep their own playing state.
void Audio::reset() {
    state().log.clear();
    state().mixer.clear();
    listenerVolume = 1;
}
