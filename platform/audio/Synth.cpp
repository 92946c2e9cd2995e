#include "platform/audio/Synth.h"

#include "platform/audio/LateLibrary.h"
#include "platform/audio/Mixdown.h"
#include "platform/services/Log.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

namespace {
// Pieces may be made on a thread of their own.
std::atomic<int> renderedCount = 0;

void mix(uint64_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

uint64_t bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

void quietFluid(int, const char*, void*) {}

// The synthesiser and all it brings are loaded by the first piece that is not in the cache,
// so a run that only plays cached music, or none, never loads them.
struct Fluid {
    decltype(&::fluid_set_log_function) set_log_function = nullptr;
    decltype(&::new_fluid_settings) new_settings = nullptr;
    decltype(&::delete_fluid_settings) delete_settings = nullptr;
    decltype(&::fluid_settings_setnum) settings_setnum = nullptr;
    decltype(&::fluid_settings_setint) settings_setint = nullptr;
    decltype(&::new_fluid_synth) new_synth = nullptr;
    decltype(&::delete_fluid_synth) delete_synth = nullptr;
    decltype(&::fluid_synth_sfload) synth_sfload = nullptr;
    decltype(&::fluid_synth_program_change) synth_program_change = nullptr;
    decltype(&::fluid_synth_write_float) synth_write_float = nullptr;
    decltype(&::fluid_synth_noteon) synth_noteon = nullptr;
    decltype(&::fluid_synth_noteoff) synth_noteoff = nullptr;
};

#if defined(_WIN32)
constexpr const char* fluidLibrary = "libfluidsynth-3.dll";
#elif defined(__APPLE__)
constexpr const char* fluidLibrary = "libfluidsynth.3.dylib";
#elif defined(__ANDROID__)
constexpr const char* fluidLibrary = "libfluidsynth.so";
#else
constexpr const char* fluidLibrary = "libfluidsynth.so.3";
#endif

// The library's functions, or nullptr (and why) when it cannot be loaded; it stays loaded.
const Fluid* loadFluid(std::string& why) {
    static Fluid f;
    static const std::string error = [] {
        LateLibrary lib(fluidLibrary);
        lib.take(f.set_log_function, "fluid_set_log_function");
        lib.take(f.new_settings, "new_fluid_settings");
        lib.take(f.delete_settings, "delete_fluid_settings");
        lib.take(f.settings_setnum, "fluid_settings_setnum");
        lib.take(f.settings_setint, "fluid_settings_setint");
        lib.take(f.new_synth, "new_fluid_synth");
        lib.take(f.delete_synth, "delete_fluid_synth");
        lib.take(f.synth_sfload, "fluid_synth_sfload");
        lib.take(f.synth_program_change, "fluid_synth_program_change");
        lib.take(f.synth_write_float, "fluid_synth_write_float");
        lib.take(f.synth_noteon, "fluid_synth_noteon");
        lib.take(f.synth_noteoff, "fluid_synth_noteoff");
        return lib.error();
    }();
    if (!error.empty()) why = error;
    return error.empty() ? &f : nullptr;
}

struct Event {
    long long frame;
    // Note-offs before note-ons at the same frame, so a repeated key sounds again.
    int on;
    int channel, key, velocity;
    bool operator<(const Event& o) const { return frame != o.frame ? frame < o.frame : on < o.on; }
};
} // namespace

uint64_t Score::fingerprint() const {
    uint64_t h = 1469598103934665603ull;
    for (char c : name) mix(h, static_cast<unsigned char>(c));
    for (auto [c, p] : programs) mix(h, static_cast<uint64_t>(c * 1000 + p));
    for (const Note& n : notes) {
        mix(h, bits(n.start));
        mix(h, bits(n.length));
        mix(h, static_cast<uint64_t>((n.channel << 16) | (n.key << 8) | n.velocity));
    }
    mix(h, bits(length));
    mix(h, bits(gain));
    mix(h, static_cast<uint64_t>(Synth::rate));
    return h;
}

std::filesystem::path Synth::soundFont() {
    for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                          "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

int Synth::rendered() {
    return renderedCount;
}

std::shared_ptr<AudioClip> Synth::render(const Score& score, const std::filesystem::path& cacheDir) {
    auto clip = AudioClip::make(score.name, score.length);
    clip->frequency = rate;
    const uint64_t fp = score.fingerprint();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fp));
    std::filesystem::path cached;
    if (!cacheDir.empty()) {
        cached = cacheDir / (score.name + "-" + hex + ".wav");
        std::vector<float> samples;
        int r = 0, ch = 0;
        if (readWav(cached, samples, r, ch) && r == rate && ch == 1) {
            clip->samples = std::move(samples);
            return clip;
        }
    }

    const auto font = soundFont();
    if (font.empty()) {
        Log::warn("sound", "no General MIDI soundfont on this system; '" + score.name + "' stays silent");
        return clip;
    }
    std::string why;
    const Fluid* fl = loadFluid(why);
    if (!fl) {
        Log::warn("sound", "no synthesiser (" + why + "); '" + score.name + "' stays silent");
        return clip;
    }
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fl->set_log_function(level, &quietFluid, nullptr);
    fluid_settings_t* settings = fl->new_settings();
    fl->settings_setnum(settings, "synth.sample-rate", rate);
    fl->settings_setint(settings, "synth.reverb.active", 1);
    fl->settings_setint(settings, "synth.chorus.active", 0);
    fl->settings_setnum(settings, "synth.gain", 0.5);
    fl->settings_setint(settings, "synth.cpu-cores", 1);
    fluid_synth_t* synth = fl->new_synth(settings);
    if (!synth || fl->synth_sfload(synth, font.string().c_str(), 1) == FLUID_FAILED) {
        Log::warn("sound",
                  "the synthesiser cannot load " + font.string() + "; '" + score.name + "' stays silent");
        if (synth) fl->delete_synth(synth);
        fl->delete_settings(settings);
        return clip;
    }
    for (auto [channel, program] : score.programs) fl->synth_program_change(synth, channel, program);

    std::vector<Event> events;
    const auto frameOf = [](float t) {
        return static_cast<long long>(std::llround(static_cast<double>(t) * rate));
    };
    for (const Score::Note& n : score.notes) {
        events.push_back({frameOf(n.start), 1, n.channel, n.key, n.velocity});
        events.push_back({frameOf(n.start + n.length), 0, n.channel, n.key, 0});
    }
    std::stable_sort(events.begin(), events.end());
    const long long total = frameOf(score.length);
    std::vector<float> left(static_cast<std::size_t>(total)), right(static_cast<std::size_t>(total));
    long long at = 0;
    auto renderTo = [&](long long until) {
        until = std::min(until, total);
        while (at < until) {
            const int n = static_cast<int>(std::min<long long>(until - at, 4096));
            fl->synth_write_float(synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += n;
        }
    };
    for (const Event& e : events) {
        if (e.frame >= total) break;
        renderTo(e.frame);
        if (e.on)
            fl->synth_noteon(synth, e.channel, e.key, e.velocity);
        else
            fl->synth_noteoff(synth, e.channel, e.key);
    }
    renderTo(total);
    fl->delete_synth(synth);
    fl->delete_settings(settings);

    clip->samples.resize(static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = std::clamp(0.5f * score.gain * (left[i] + right[i]), -1.0f, 1.0f);
    // A short fade at both ends keeps the loop point from clicking.
    const std::size_t fade = std::min<std::size_t>(rate / 50, clip->samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        clip->samples[i] *= g;
        clip->samples[clip->samples.size() - 1 - i] *= g;
    }
    ++renderedCount;

    if (!cached.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(cacheDir, ec);
        std::string error;
        // A stale rendering of the same piece is dropped.
        for (const auto& f : std::filesystem::directory_iterator(cacheDir, ec))
            if (f.path().filename().string().starts_with(score.name + "-") && f.path() != cached)
                std::filesystem::remove(f.path(), ec);
        if (!writeWavFile(cached, clip->samples, rate, 1, error))
            Log::warn("sound", "music not cached: " + error);
    }
    return clip;
}

std::shared_ptr<AudioClip> Synth::later(const Score& score, const std::filesystem::path& cacheDir) {
    auto clip = AudioClip::make(score.name, score.length);
    clip->frequency = rate;
    clip->generate = [score, cacheDir](AudioClip& c) {
        auto made = render(score, cacheDir);
        c.samples = std::move(made->samples);
        c.frequency = made->frequency;
        ++c.revision;
    };
    return clip;
}
