#include "platform/audio/AudioSdl.h"

#include "platform/audio/LateLibrary.h"
#include "platform/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace {

// About 23 ms at 44.1 kHz: short enough that a hit is heard with its picture, long
// enough not to stutter on a busy frame.
constexpr int bufferFrames = 1024;
// Channels carry a handle in their low bits; the rest is a serial number.
constexpr int channelBits = 6;
// A handle has 6 bits for the channel, numbers 0 to 63; a larger channelCount would spill into the
// serial number.
static_assert(SdlAudioOutput::channelCount <= (1 << channelBits));

// Pitches this close share one conversion.
float pitchKey(float pitch) {
    // A zero or negative pitch counts as normal speed. Rounding to thousandths makes 1.0004 share
    // the entry of 1, while 1.0006 gets its own at 1.001.
    const float p = pitch > 0 ? pitch : 1;
    return std::round(p * 1000) / 1000;
}

#if defined(__linux__) && !defined(__ANDROID__)
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// With no sound card ALSA prints a screenful of its own about every device it fails to
// find; SDL's error says the same in one line, and that is the line we log.
void quietAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so nothing is
    // loaded just to be silenced.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsa);
    // NOLOAD took only a reference to a library that stays loaded.
    dlclose(alsa);
#endif
}

// SDL_mixer, with the codecs and the MIDI synthesiser it brings, is loaded by the first sound
// device opened, so a run with no sound (a batch, a test, an offscreen frame) never loads it.
struct Mixer {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_SetPanning) SetPanning = nullptr;
    decltype(&::Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&::Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
};

#if defined(_WIN32)
constexpr const char* mixerLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.0.dylib";
#elif defined(__ANDROID__)
constexpr const char* mixerLibrary = "libSDL2_mixer.so";
#else
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";
#endif

// The library's functions, or nullptr (and why) when it cannot be loaded; it stays loaded.
const Mixer* loadMixer(std::string& why) {
    static Mixer m;
    static const std::string error = [] {
        LateLibrary lib(mixerLibrary);
        lib.take(m.OpenAudio, "Mix_OpenAudio");
        lib.take(m.CloseAudio, "Mix_CloseAudio");
        lib.take(m.QuerySpec, "Mix_QuerySpec");
        lib.take(m.AllocateChannels, "Mix_AllocateChannels");
        lib.take(m.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        lib.take(m.FreeChunk, "Mix_FreeChunk");
        lib.take(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        lib.take(m.HaltChannel, "Mix_HaltChannel");
        lib.take(m.Playing, "Mix_Playing");
        lib.take(m.Pause, "Mix_Pause");
        lib.take(m.Resume, "Mix_Resume");
        lib.take(m.Volume, "Mix_Volume");
        lib.take(m.SetPanning, "Mix_SetPanning");
        lib.take(m.RegisterEffect, "Mix_RegisterEffect");
        lib.take(m.UnregisterAllEffects, "Mix_UnregisterAllEffects");
        return lib.error();
    }();
    if (!error.empty()) why = error;
    return error.empty() ? &m : nullptr;
}

// Set by the first device opened; every output exists only after that.
const Mixer* mix = nullptr;

bool openDevice(std::string& why) {
    if (!mix) mix = loadMixer(why);
    if (!mix) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0) return true;
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct SdlAudioOutput::Converted {
    std::weak_ptr<const AudioClip> clip;
    const AudioClip* address = nullptr;
    int revision = 0;
    const float* data = nullptr;
    std::size_t size = 0;
    int frequency = 0;
    float pitch = 1;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;

    Converted() = default;
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;
    // Freeing a chunk also halts any channel still playing it.
    ~Converted() {
        if (chunk) mix->FreeChunk(chunk);
    }
    bool current() const {
        auto c = clip.lock();
        return c && c.get() == address && c->revision == revision && c->samples.data() == data &&
               c->samples.size() == size && c->frequency == frequency;
    }
};

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(const char* fallbackDriver) {
    quietAlsa();
    std::string why;
    bool up = openDevice(why);
    if (!up) {
        std::string fallbackWhy = "no fallback";
        if (fallbackDriver) {
            // Above SDL_AUDIODRIVER too: the variable named a driver that did not open.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver, SDL_HINT_OVERRIDE);
            up = openDevice(fallbackWhy);
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        if (!up) {
            Log::warn("sound", "no sound device (" + why + "; " + (fallbackDriver ? fallbackDriver : "") +
                                   ": " + fallbackWhy + "); the game runs silent");
            return nullptr;
        }
        Log::warn("sound", "no sound device (" + why + "); sounds go to SDL's " + fallbackDriver + " driver");
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    Uint16 format = 0;
    mix->QuerySpec(&out->frequency_, &format, &out->speakers_);
    out->format_ = format;
    if (format == AUDIO_S16SYS || format == AUDIO_F32SYS) {
        // Zero bytes are silence in both formats.
        out->silence_.assign(static_cast<std::size_t>(bufferFrames) * 4 * std::max(out->speakers_, 1), 0);
        out->silenceChunk_ =
            mix->QuickLoad_RAW(out->silence_.data(), static_cast<Uint32>(out->silence_.size()));
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    out->driver_ = driver ? driver : "";
    mix->AllocateChannels(channelCount);
    out->channels_.resize(channelCount);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    mix->HaltChannel(-1);
    cache_.clear();
    if (silenceChunk_) mix->FreeChunk(silenceChunk_);
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<float> SdlAudioOutput::resample(const std::vector<float>& samples, int fromRate, int toRate,
                                            float pitch) {
    // An empty result tells converted, and through it start, that there is nothing to play.
    if (samples.empty() || fromRate <= 0 || toRate <= 0) return {};
    // Beyond these a clip would be a blip or fill memory; nobody hears the difference.
    const double p = std::clamp(pitch > 0 ? static_cast<double>(pitch) : 1.0, 1.0 / 16, 16.0);
    // The distance in source samples between two output samples. From 22050 to 44100 at pitch 1 it
    // is 0.5, so 4 samples become 8; at pitch 2 it is 1 and 4 stay 4.
    const double step = static_cast<double>(fromRate) * p / static_cast<double>(toRate);
    const std::size_t n = samples.size();
    const auto length =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(static_cast<double>(n) / step)));
    std::vector<float> out(length);
    for (std::size_t j = 0; j < length; ++j) {
        const double at = static_cast<double>(j) * step;
        // With a step of 0.5, output 3 lies at 1.5, halfway between samples 1 and 2. Past the last
        // sample both indexes stop at n - 1, so the end holds its value instead of reading beyond
        // the vector.
        const auto i = std::min(static_cast<std::size_t>(at), n - 1);
        const float a = samples[i];
        const float b = samples[std::min(i + 1, n - 1)];
        out[j] = a + (b - a) * static_cast<float>(at - static_cast<double>(i));
    }
    return out;
}

SdlAudioOutput::Converted* SdlAudioOutput::converted(const std::shared_ptr<const AudioClip>& clip,
                                                     float pitch) {
    const float key = pitchKey(pitch);
    for (auto& c : cache_)
        if (c->address == clip.get() && c->pitch == key && c->current()) return c.get();

    // A miss: drop what no longer matches its clip (gone, regenerated or changed).
    std::erase_if(cache_, [](const std::unique_ptr<Converted>& c) { return !c->current(); });

    const std::vector<float> mono = resample(clip->samples, clip->frequency, frequency_, key);
    if (mono.empty()) return nullptr;
    auto c = std::make_unique<Converted>();
    c->clip = clip;
    c->address = clip.get();
    c->revision = clip->revision;
    c->data = clip->samples.data();
    c->size = clip->samples.size();
    c->frequency = clip->frequency;
    c->pitch = key;

    // Every speaker gets the same sample; the balance comes later, per channel.
    const auto speakers = static_cast<std::size_t>(std::max(speakers_, 1));
    std::vector<float> frames(mono.size() * speakers);
    for (std::size_t i = 0; i < mono.size(); ++i)
        std::fill_n(frames.begin() + static_cast<std::ptrdiff_t>(i * speakers), speakers,
                    std::clamp(mono[i], -1.0f, 1.0f));
    const auto floatBytes = static_cast<int>(frames.size() * sizeof(float));

    SDL_AudioCVT cvt;
    const int need =
        SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(speakers), frequency_,
                          static_cast<SDL_AudioFormat>(format_), static_cast<Uint8>(speakers), frequency_);
    if (need < 0) {
        Log::warn("sound",
                  std::string("cannot convert '") + clip->name + "' for the device (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (need == 0) {
        c->bytes.resize(static_cast<std::size_t>(floatBytes));
        std::memcpy(c->bytes.data(), frames.data(), c->bytes.size());
    } else {
        cvt.len = floatBytes;
        c->bytes.resize(static_cast<std::size_t>(floatBytes) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(c->bytes.data(), frames.data(), static_cast<std::size_t>(floatBytes));
        cvt.buf = c->bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::warn("sound", std::string("cannot convert '") + clip->name + "' for the device (" +
                                   SDL_GetError() + ")");
            return nullptr;
        }
        c->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    c->chunk = mix->QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
    if (!c->chunk) return nullptr;
    cache_.push_back(std::move(c));
    return cache_.back().get();
}

// Gives the channel a handle still owns, or -1 for 0, a stopped sound or a reused channel. The
// bounds check matters because 6 bits can name more channels than exist.
int SdlAudioOutput::channelOf(Handle sound) const {
    if (!sound) return -1;
    const auto ch = static_cast<std::size_t>(sound & ((1u << channelBits) - 1));
    return ch < channels_.size() && channels_[ch].sound == sound ? static_cast<int>(ch) : -1;
}

void SdlAudioOutput::apply(int channel, Loudness loudness, bool force) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    const float l = std::clamp(loudness.left, 0.0f, 1.0f), r = std::clamp(loudness.right, 0.0f, 1.0f);
    const float louder = std::max(l, r);
    const int volume = static_cast<int>(std::lround(louder * MIX_MAX_VOLUME));
    // The balance is relative to the louder ear; centred means no panning effect at all.
    int left = 255, right = 255;
    if (louder > 0 && speakers_ >= 2) {
        left = static_cast<int>(std::lround(255 * l / louder));
        right = static_cast<int>(std::lround(255 * r / louder));
    }
    if (force || volume != c.volume) {
        mix->Volume(channel, volume);
        c.volume = volume;
    }
    if (force || left != c.left || right != c.right) {
        mix->SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        c.left = left;
        c.right = right;
    }
}

// A loop read at a rate that may change while it plays. SDL_mixer plays silence on the
// channel and this, as the channel's first effect, writes the clip over it before the
// channel's volume and balance are applied; each buffer glides from the last rate to the
// newest, so a speed change never restarts the loop (a restart mid-wave clicks).
struct SdlAudioOutput::Glide {
    // The clip at the device's rate, as heard at pitch 1.
    std::vector<float> mono;
    double at = 0;
    float rate = 1;
    std::atomic<float> target{1};
    int speakers = 1;
    bool floats = false;

    static void fill(int, void* stream, int length, void* self) {
        auto& g = *static_cast<Glide*>(self);
        const int sampleSize = g.floats ? 4 : 2;
        const int frames = length / (sampleSize * g.speakers);
        const float from = g.rate, to = g.target.load(std::memory_order_relaxed);
        const auto n = g.mono.size();
        auto* bytes = static_cast<Uint8*>(stream);
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<std::size_t>(g.at);
            const float a = g.mono[i], b = g.mono[i + 1 < n ? i + 1 : 0];
            const float v =
                std::clamp(a + (b - a) * static_cast<float>(g.at - static_cast<double>(i)), -1.0f, 1.0f);
            for (int s = 0; s < g.speakers; ++s, bytes += sampleSize) {
                if (g.floats) {
                    std::memcpy(bytes, &v, 4);
                } else {
                    const auto pcm = static_cast<Sint16>(std::lround(v * 32767.0f));
                    std::memcpy(bytes, &pcm, 2);
                }
            }
            g.at += from + (to - from) * static_cast<float>(f + 1) / static_cast<float>(frames);
            while (g.at >= static_cast<double>(n)) g.at -= static_cast<double>(n);
        }
        g.rate = to;
    }
    static void done(int, void* self) { delete static_cast<Glide*>(self); }
};

namespace {
// Loops longer than this (music) never change speed; converting them twice is not worth it.
constexpr float longestGlide = 10;
} // namespace

bool SdlAudioOutput::startGlide(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (!silenceChunk_ || clip->length > longestGlide) return false;
    auto g = std::make_unique<Glide>();
    g->mono = resample(clip->samples, clip->frequency, frequency_, 1);
    if (g->mono.empty()) return false;
    const float p = std::clamp(pitch > 0 ? pitch : 1.0f, 1.0f / 16, 16.0f);
    g->rate = p;
    g->target = p;
    g->speakers = std::max(speakers_, 1);
    g->floats = format_ == AUDIO_F32SYS;
    // Whatever effects the channel kept from an earlier sound go first, so the glide writes
    // before the balance is applied.
    mix->UnregisterAllEffects(channel);
    if (!mix->RegisterEffect(channel, &Glide::fill, &Glide::done, g.get())) return false;
    channels_[static_cast<std::size_t>(channel)].glide = g.release();
    return true;
}

AudioOutput::Handle SdlAudioOutput::start(const std::shared_ptr<const AudioClip>& clip, float pitch,
                                          bool loop, Loudness loudness) {
    if (!clip || clip->samples.empty()) return 0;
    int channel = -1;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i)
        if (!mix->Playing(i)) {
            channel = i;
            break;
        }
    if (channel < 0) return 0;
    channels_[static_cast<std::size_t>(channel)].glide = nullptr;
    const bool glides = loop && startGlide(channel, clip, pitch);
    Converted* c = glides ? nullptr : converted(clip, pitch);
    if (!glides && !c) return 0;
    // Volume and balance go on before the first sample is mixed.
    apply(channel, loudness, true);
    if (paused_) {
        // Held silent until resumed; the next update gives it its real volume.
        mix->Volume(channel, 0);
        channels_[static_cast<std::size_t>(channel)].volume = 0;
    }
    if (mix->PlayChannelTimed(channel, glides ? silenceChunk_ : c->chunk, loop ? -1 : 0, -1) < 0) {
        mix->UnregisterAllEffects(channel);
        channels_[static_cast<std::size_t>(channel)].glide = nullptr;
        return 0;
    }
    if (paused_) mix->Pause(channel);
    const Handle h = (++serial_ << channelBits) | static_cast<Handle>(channel);
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    ch.sound = h;
    ch.clip = clip;
    ch.loop = loop;
    ch.pitch = pitchKey(pitch);
    ch.held = false;
    return h;
}

void SdlAudioOutput::setPaused(Handle sound, bool paused) {
    const int ch = channelOf(sound);
    if (ch < 0) return;
    channels_[static_cast<std::size_t>(ch)].held = paused;
    // While the whole device is held (minimised) the channel stays held either way.
    if (paused)
        mix->Pause(ch);
    else if (!paused_)
        mix->Resume(ch);
}

void SdlAudioOutput::setPitch(Handle sound, float pitch) {
    const int ch = channelOf(sound);
    if (ch < 0) return;
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    auto clip = c.clip.lock();
    if (!c.loop || !clip || pitch <= 0) return;
    if (c.glide) {
        c.glide->target.store(std::clamp(pitch, 1.0f / 16, 16.0f), std::memory_order_relaxed);
        c.pitch = pitchKey(pitch);
        return;
    }
    const float stepped = pitchKey(std::exp2(std::round(std::log2(pitch) * 48) / 48));
    if (stepped == c.pitch) return;
    Converted* conv = converted(clip, stepped);
    if (!conv) return;
    c.pitch = stepped;
    mix->HaltChannel(ch);
    mix->PlayChannelTimed(ch, conv->chunk, -1, -1);
    // A halted channel loses its panning effect.
    if (c.left >= 0) mix->SetPanning(ch, static_cast<Uint8>(c.left), static_cast<Uint8>(c.right));
    if (paused_) mix->Pause(ch);
}

void SdlAudioOutput::stop(Handle sound) {
    const int ch = channelOf(sound);
    if (ch < 0) return;
    mix->HaltChannel(ch);
    channels_[static_cast<std::size_t>(ch)].sound = 0;
    // Halting freed it.
    channels_[static_cast<std::size_t>(ch)].glide = nullptr;
}

void SdlAudioOutput::stopAll() {
    mix->HaltChannel(-1);
    for (Channel& c : channels_) {
        c.sound = 0;
        c.glide = nullptr;
    }
}

bool SdlAudioOutput::playing(Handle sound) const {
    const int ch = channelOf(sound);
    return ch >= 0 && mix->Playing(ch);
}

void SdlAudioOutput::setLoudness(Handle sound, Loudness loudness) {
    const int ch = channelOf(sound);
    if (ch >= 0) apply(ch, loudness, false);
}

void SdlAudioOutput::pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        mix->Pause(-1);
        return;
    }
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        if (!channels_[static_cast<std::size_t>(ch)].held) mix->Resume(ch);
}
