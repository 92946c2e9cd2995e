#include "platform/audio/Audio.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace {
// One sound an output is playing for us. It holds its clip so the samples outlive the
// object that asked for them, and reads its source's fields afresh every frame.
struct Voice {
    AudioOutput::Handle handle = 0;
    std::shared_ptr<AudioClip> clip;
    // nullptr for playClipAtPoint.
    const AudioSource* source = nullptr;
    // The source's own clip (what stop() ends), not one of its one-shots.
    bool main = false;
    float volume = 1;
    Vec3 at;
    float pitch = 1;
    // For playClipAtPoint; a source's own group is read from the source.
    std::string group;
};

struct AudioState {
    std::vector<Audio::Played> log;
    // Sounds started since the last reset, by clip, including those the log has let go.
    std::map<std::string, int, std::less<>> played;
    std::map<std::string, float, std::less<>> mixer;
    AudioOutput* output = nullptr;
    std::vector<Voice> voices;
    // Sounds of clips still being made aside, with how they were asked to start.
    struct Waiting {
        Voice voice;
        float pitch = 1;
        bool loop = false;
    };
    std::vector<Waiting> waiting;
};

AudioState& state() {
    // Never destroyed: sources owned by other process-wide objects may still let go of
    // their sounds while the program exits.
    static AudioState* s = new AudioState;
    return *s;
}

void record(const AudioClip& clip, Vec3 position, float volume, std::string source) {
    auto& st = state();
    // A long run plays sounds for hours: only the latest are kept, dropped a batch at a time.
    if (st.log.size() >= 2 * Audio::logKept)
        st.log.erase(st.log.begin(), st.log.begin() + static_cast<std::ptrdiff_t>(Audio::logKept));
    st.log.push_back({clip.name, position, volume, Time::unscaledTime, std::move(source)});
    if (auto it = st.played.find(clip.name); it != st.played.end())
        ++it->second;
    else
        st.played.emplace(clip.name, 1);
}

Vec3 placeOf(const AudioSource& s) {
    return s.isAttached() ? s.transform().position() : Vec3{};
}

Loudness loudnessOf(const Voice& v, const std::optional<Listener>& listener) {
    if (!v.source) return Audio::loudness(v.volume, v.group, false, 1, v.at, listener);
    const AudioSource& s = *v.source;
    return Audio::loudness(s.volume * v.volume, s.mixerGroup, s.mute, s.spatialBlend, placeOf(s), listener);
}

void startVoice(Voice v, float pitch, bool loop) {
    auto& st = state();
    if (!st.output || !v.clip) return;
    if (st.output->live() && !v.clip->ready()) {
        v.clip->makeAside();
        st.waiting.push_back({std::move(v), pitch, loop});
        return;
    }
    v.clip->prepare();
    v.handle = st.output->start(v.clip, pitch, loop, loudnessOf(v, Audio::listener()));
    if (!v.handle) return;
    // A sound that waited for its clip may find its source held by the pause menu.
    if (v.source && v.main && v.source->isPaused()) st.output->setPaused(v.handle, true);
    v.pitch = pitch;
    st.output->setGroup(v.handle,
                        v.source ? std::string_view(v.source->mixerGroup) : std::string_view(v.group));
    st.voices.push_back(std::move(v));
}

// Stops what `source` plays: its own clip, or with `oneShotsToo` everything it started.
void stopVoices(const AudioSource* source, bool oneShotsToo) {
    auto& st = state();
    std::erase_if(st.waiting, [&](const AudioState::Waiting& w) {
        return w.voice.source == source && (w.voice.main || oneShotsToo);
    });
    std::erase_if(st.voices, [&](const Voice& v) {
        if (v.source != source || !(v.main || oneShotsToo)) return false;
        if (st.output) st.output->stop(v.handle);
        return true;
    });
}
} // namespace

// ---------------------------------------------------------------- AudioClip

void AudioClip::prepare() {
    if (making_.valid()) takeMade();
    if (!generate) return;
    auto g = std::move(generate);
    generate = nullptr;
    g(*this);
}

void AudioClip::makeAside() {
    if (!generate || making_.valid()) return;
    auto g = std::move(generate);
    generate = nullptr;
    // The thread works on a clip of its own, so nothing here is touched until takeMade.
    making_ = std::async(std::launch::async, [g = std::move(g), name = name, length = length] {
        AudioClip scratch;
        scratch.name = name;
        scratch.length = length;
        g(scratch);
        return Made{std::move(scratch.samples), scratch.frequency};
    });
}

bool AudioClip::ready() {
    if (making_.valid()) {
        if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        takeMade();
    }
    return !generate;
}

void AudioClip::takeMade() {
    Made m = making_.get();
    samples = std::move(m.samples);
    frequency = m.frequency;
    ++revision;
}

// ---------------------------------------------------------------- AudioSource

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime;
    record(*clip, placeOf(*this), volume, objectName());
    // Playing again starts over rather than layering a second copy.
    stopVoices(this, false);
    startVoice({0, clip, this, true, 1, {}, 1, {}}, pitch, loop);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    stopVoices(this, false);
}

namespace {
void holdVoices(const AudioSource* source, bool held) {
    auto& st = state();
    if (!st.output) return;
    for (const Voice& v : st.voices)
        if (v.source == source && v.main) st.output->setPaused(v.handle, held);
}
} // namespace

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime;
    holdVoices(this, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += Time::unscaledTime - pausedAt_;
    holdVoices(this, false);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    float p = pitch > 0 ? pitch : 1;
    return (paused_ ? pausedAt_ : Time::unscaledTime) - startedAt_ < clip->length / p;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale) {
    if (!other) return;
    record(*other, placeOf(*this), volume * volumeScale, objectName());
    startVoice({0, other, this, false, volumeScale, {}, 1, {}}, pitch, false);
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    stop();
}

AudioSource::~AudioSource() {
    // A source that never woke gets no onDestroy; it must not leave sounds pointing at it.
    stopVoices(this, true);
}

// ---------------------------------------------------------------- Audio

void Audio::playClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume,
                            std::string_view mixerGroup) {
    if (!clip) return;
    record(*clip, position, volume, "");
    startVoice({0, clip, nullptr, false, volume, position, 1, std::string(mixerGroup)}, 1, false);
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

float Audio::mixerGain(std::string_view name) {
    if (const auto slash = name.find('/'); slash != std::string_view::npos)
        return mixerGain(name.substr(0, slash)) * mixerGain(name.substr(slash + 1));
    float db = 0;
    if (!getMixerFloat(name, db)) return 1;
    // -80 dB is the mixer's floor: silence rather than a tiny gain.
    return db <= -80 ? 0.0f : std::pow(10.0f, db / 20.0f);
}

Loudness Audio::loudness(float volume, std::string_view mixerGroup, bool mute, float spatialBlend, Vec3 at,
                         const std::optional<Listener>& listener) {
    if (mute) return {0, 0};
    float gain = std::max(volume, 0.0f) * std::max(listenerVolume, 0.0f);
    if (!mixerGroup.empty()) gain *= mixerGain(mixerGroup);
    const float blend = listener ? std::clamp(spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend <= 0) return {gain, gain};

    const Vec3 toSound = at - listener->position;
    const float d = toSound.length();
    const float near = fullVolumeDistance, far = silentDistance;
    const float byDistance = d <= near ? 1.0f : d >= far ? 0.0f : (far - d) / (far - near);
    const float side = std::clamp(Vec3::dot(toSound.normalized(), listener->right.normalized()), -1.0f, 1.0f);
    const float left = byDistance * (1 - panDepth * std::max(side, 0.0f));
    const float right = byDistance * (1 - panDepth * std::max(-side, 0.0f));
    return {gain * ((1 - blend) + blend * left), gain * ((1 - blend) + blend * right)};
}

std::optional<Listener> Audio::listener() {
    const Camera* c = Camera::main();
    if (!c) return std::nullopt;
    return Listener{c->transform().position(), c->transform().right()};
}

void Audio::setOutput(AudioOutput* output) {
    auto& st = state();
    if (st.output == output) return;
    if (st.output) st.output->stopAll();
    st.voices.clear();
    st.waiting.clear();
    st.output = output;
}

AudioOutput* Audio::output() {
    return state().output;
}

void Audio::update() {
    auto& st = state();
    if (!st.output) return;
    if (!st.waiting.empty()) {
        // A sound whose clip arrived starts now; one whose source stopped it meanwhile is gone.
        auto still = std::move(st.waiting);
        st.waiting.clear();
        for (auto& w : still) {
            if (!w.voice.clip->ready()) {
                st.waiting.push_back(std::move(w));
                continue;
            }
            if (w.voice.source && w.voice.main && !w.voice.source->isPlaying()) continue;
            startVoice(std::move(w.voice), w.pitch, w.loop);
        }
    }
    std::erase_if(st.voices, [&](const Voice& v) { return !st.output->playing(v.handle); });
    if (!st.voices.empty()) {
        const auto ears = listener();
        for (Voice& v : st.voices) {
            st.output->setLoudness(v.handle, loudnessOf(v, ears));
            if (v.source && v.main && v.source->pitch != v.pitch) {
                v.pitch = v.source->pitch;
                st.output->setPitch(v.handle, v.pitch);
            }
        }
    }
    st.output->advance(Time::unscaledDeltaTime);
}

const std::vector<Audio::Played>& Audio::log() {
    return state().log;
}

int Audio::playedCount(std::string_view clipName) {
    const auto& played = state().played;
    const auto it = played.find(clipName);
    return it == played.end() ? 0 : it->second;
}

void Audio::clearLog() {
    state().log.clear();
    state().played.clear();
}

void Audio::reset() {
    auto& st = state();
    st.log.clear();
    st.played.clear();
    st.mixer.clear();
    if (st.output) st.output->stopAll();
    st.voices.clear();
    st.waiting.clear();
    listenerVolume = 1;
}

namespace {
// Volumes follow the listener in the frame they are heard in, just before it is presented.
[[maybe_unused]] const bool registered =
    Engine::addModule({"audio", &Audio::reset, {{FramePhase::Draw, &Audio::update}}});
} // namespace
