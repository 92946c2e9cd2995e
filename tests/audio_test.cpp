// Sound: the mix rule, how sources drive an output, and sounds that really come out of the
// window's device (SDL's disk driver writes what the card would have played to a file).
#include "support.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSdl.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/Render.h"
#include "platform/services/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <thread>

namespace {

// Fills the clip with a sine whose peak is 0.8, at the clip's own frequency. That peak leaves room
// above the 0.5 the device tests listen for and below full scale, so nothing clips at full
// loudness.
std::shared_ptr<AudioClip> tone(const std::string& name, float seconds, float hz = 440) {
    auto c = AudioClip::make(name, seconds);
    c->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(c->frequency)));
    for (std::size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] =
            0.8f * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(c->frequency));
    return c;
}

// Sets environment variables for a scope and puts the old values back.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change. A null pointer is kept as nullopt, so a variable that was unset
    // is later unset again rather than left empty.
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Undone newest first: if one name was set twice, the value from before the first set is
        // the one written last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// ---------------------------------------------------------------- the mix rule

TEST(AudioMix, LoudnessPerEarAndLengthByPitch) {
    // The second vector is the listener's right axis, which decides the ear a sound leans towards.
    const Listener origin{{0, 0, 0}, {1, 0, 0}};
    // A camera turned a quarter to the right has its right axis along -z.
    const Listener turned{{0, 0, 0}, {0, 0, -1}};
    // Two absences count as cases of their own: no groupDb means the group's level is never set,
    // and no listener means there is no camera.
    struct Case {
        const char* what;
        float volume;
        std::optional<float> groupDb;
        float listenerVolume;
        bool mute;
        float blend;
        Vec3 at;
        std::optional<Listener> listener;
        float left, right;
    };
    // Worked values: -20 dB is a factor of 0.1, so 0.5 x 0.1 x 0.5 gives 0.025. At blend 0.5 the
    // far ear lies midway between 1 and 0.25, which is 0.625; beyond hearing, volume 0.8 keeps
    // only its non-positional half, 0.4. For the turned listener, (0, 0, -5) lies 5 units along
    // its right axis, so the right ear gets the full level.
    const Case cases[] = {
        {"plain", 1, {}, 1, false, 0, {}, origin, 1, 1},
        {"volume x group x listener", 0.5f, -20, 0.5f, false, 0, {}, origin, 0.025f, 0.025f},
        {"group at the -80 dB floor", 1, -80, 1, false, 0, {}, origin, 0, 0},
        {"muted", 1, {}, 1, true, 0, {}, origin, 0, 0},
        {"not positional: place ignored", 1, {}, 1, false, 0, {300, 0, 0}, origin, 1, 1},
        {"close on the right", 1, {}, 1, false, 1, {5, 0, 0}, origin, 0.25f, 1},
        {"close on the left", 1, {}, 1, false, 1, {-5, 0, 0}, origin, 1, 0.25f},
        {"straight ahead", 1, {}, 1, false, 1, {0, 0, 10}, origin, 1, 1},
        {"half way to silence", 1, {}, 1, false, 1, {0, 0, 107.5f}, origin, 0.5f, 0.5f},
        {"beyond hearing", 1, {}, 1, false, 1, {0, 0, 300}, origin, 0, 0},
        {"half positional", 1, {}, 1, false, 0.5f, {5, 0, 0}, origin, 0.625f, 1},
        {"half positional, far away", 0.8f, {}, 1, false, 0.5f, {0, 0, 300}, origin, 0.4f, 0.4f},
        {"no camera: heard everywhere", 1, {}, 1, false, 1, {0, 0, 300}, std::nullopt, 1, 1},
        {"the camera's right, not the world's", 1, {}, 1, false, 1, {0, 0, -5}, turned, 0.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mixer and listener volume are global, so each row starts from a reset. Without it
        // the "muted" row would inherit the -80 dB of the row before and pass even if mute did
        // nothing.
        Audio::reset();
        if (c.groupDb) Audio::setMixerFloat("Efectos", *c.groupDb);
        Audio::listenerVolume = c.listenerVolume;
        const Loudness l = Audio::loudness(c.volume, "Efectos", c.mute, c.blend, c.at, c.listener);
        EXPECT_NEAR(l.left, c.left, 1e-5f);
        EXPECT_NEAR(l.right, c.right, 1e-5f);
    }
    Audio::reset();

    // Samples numbered 0, 1, 2...: each output sample shows where in the clip it was read.
    struct Resampling {
        // The expected length is samples x to / (from x pitch), rounded down, and output index i
        // reads the clip at i x from x pitch / to. From 44100 to 48000, index 48 reads position
        // 44.1, between two samples. From 44100 to 22050 at pitch 1.5 the step is 3, so 1000
        // samples give 333 and index 332 reads 996. Pitch 0 is expected to behave like pitch 1.
        int samples, from, to;
        float pitch;
        std::size_t length;
        std::size_t probe;
        float value;
    };
    const Resampling resamplings[] = {
        {44100, 44100, 44100, 1, 44100, 100, 100},   {44100, 44100, 48000, 1, 48000, 48, 44.1f},
        {22050, 22050, 44100, 1, 44100, 3, 1.5f},    {44100, 44100, 44100, 2, 22050, 10, 20},
        {44100, 44100, 44100, 0.5f, 88200, 7, 3.5f}, {1000, 44100, 44100, 0, 1000, 999, 999},
        {1000, 44100, 22050, 1.5f, 333, 332, 996},   {0, 44100, 44100, 1, 0, 0, 0},
    };
    for (const Resampling& r : resamplings) {
        SCOPED_TRACE(::testing::Message()
                     << r.samples << " at " << r.from << " to " << r.to << ", pitch " << r.pitch);
        std::vector<float> in(static_cast<std::size_t>(r.samples));
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(i);
        const auto out = SdlAudioOutput::resample(in, r.from, r.to, r.pitch);
        // Fatal on a mismatch, so the probe below never indexes past a result that came out too
        // short.
        ASSERT_EQ(out.size(), r.length);
        // An empty clip gives an empty result, which has no element to probe.
        if (r.length) {
            EXPECT_NEAR(out[r.probe], r.value, 1e-2f);
        }
    }
}

// ---------------------------------------------------------------- sources and an output

// Remembers what it was asked to play, and lets a test end a sound as a real one would.
class RecordingOutput : public AudioOutput {
public:
    struct Sound {
        std::string clip;
        float pitch;
        bool loop;
        Loudness loudness;
        bool playing = true;
    };
    // Handles count up from 1 in the order sounds start, which lets tests name a sound by its
    // number. A clip without samples gets 0, the "nothing started" handle, and uses up no number.
    Handle start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, Loudness l) override {
        if (clip->samples.empty()) return 0;
        sounds[++last] = {clip->name, pitch, loop, l};
        return last;
    }
    // The entry is only marked as ended, so tests can still inspect it afterwards. An unknown
    // handle throws from at().
    void stop(Handle h) override { sounds.at(h).playing = false; }
    void stopAll() override {
        for (auto& [h, s] : sounds) s.playing = false;
    }
    bool playing(Handle h) const override { return sounds.at(h).playing; }
    void setLoudness(Handle h, Loudness l) override {
        // Turns a rule into a test failure: whoever drives the output must drop a sound once
        // playing() is false, and not adjust it again.
        ASSERT_TRUE(sounds.at(h).playing) << "loudness set on a sound that has ended";
        sounds.at(h).loudness = l;
    }
    // The map iterates by handle, so the names come out in the order the sounds were started, not
    // in order of name.
    std::vector<std::string> nowPlaying() const {
        std::vector<std::string> out;
        for (const auto& [h, s] : sounds)
            if (s.playing) out.push_back(s.clip);
        return out;
    }
    std::map<Handle, Sound> sounds;
    Handle last = 0;
};

class AudioSources : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        // Set after the reset, because Engine::reset can leave Audio with no output at all, as the
        // last test in this file checks.
        Audio::setOutput(&out);
    }
    void TearDown() override {
        // Audio holds a plain pointer to a member of this fixture, so it has to let go before the
        // fixture is destroyed.
        Audio::setOutput(nullptr);
        Engine::reset();
    }
    // With playOnAwake off, only explicit calls start sounds, which keeps the handle numbers
    // predictable. The component belongs to its game object, so the reference is good only until
    // that object is destroyed.
    AudioSource& source(const std::string& name) {
        auto& s = GameObject::create(name)->addComponent<AudioSource>();
        s.playOnAwake = false;
        return s;
    }
    RecordingOutput out;
};

// Playing again restarts rather than layering; one-shots overlap and outlive stop(); the
// mixer, volume and mute reach sounds already playing at the next update.
TEST_F(AudioSources, PlayStopOneShotsAndMixerChangesReachTheOutput) {
    AudioSource& s = source("motor");
    s.clip = tone("motor", 1);
    s.loop = true;
    s.pitch = 1.5f;
    s.volume = 0.5f;
    s.mixerGroup = "Efectos";
    s.play();
    ASSERT_EQ(out.sounds.size(), 1u);
    EXPECT_TRUE(out.sounds[1].loop);
    EXPECT_EQ(out.sounds[1].pitch, 1.5f);
    EXPECT_NEAR(out.sounds[1].loudness.left, 0.5f, 1e-6f);

    // The loop already has handle 1; these one-shots take 2 and 3, and the second play() takes 4
    // after ending 1. That is why "motor" comes last in the list below.
    s.playOneShot(tone("bocina", 0.2f), 0.5f);
    s.playOneShot(tone("bocina", 0.2f), 0.5f);
    s.play();
    EXPECT_EQ(out.nowPlaying(), (std::vector<std::string>{"bocina", "bocina", "motor"}));
    EXPECT_FALSE(out.sounds[1].playing);
    EXPECT_TRUE(out.sounds[4].loop);

    Audio::setMixerFloat("Efectos", -80);
    // Mixer, volume and mute changes are only values until an update pushes them to the output
    // through setLoudness.
    Audio::update();
    for (const auto& [h, snd] : out.sounds)
        if (snd.playing) {
            EXPECT_EQ(snd.loudness.left + snd.loudness.right, 0) << snd.clip;
        }
    Audio::setMixerFloat("Efectos", 0);
    s.mute = true;
    s.volume = 1;
    Audio::update();
    EXPECT_EQ(out.sounds[4].loudness.left, 0);
    EXPECT_NEAR(out.sounds[2].loudness.left, 0.0f, 1e-6f);
    s.mute = false;
    Audio::update();
    // The scale of 0.5 multiplies the source's present volume, now 1, giving 0.5. Had the volume
    // of 0.5 from the time of the call been frozen in, this would be 0.25.
    EXPECT_NEAR(out.sounds[2].loudness.left, 0.5f, 1e-6f) << "a one-shot keeps its own volume scale";

    s.stop();
    EXPECT_EQ(out.nowPlaying(), (std::vector<std::string>{"bocina", "bocina"}));
    // A sound that has run out is forgotten, not adjusted any more.
    out.sounds[2].playing = false;
    // If the ended one-shot were still tracked, the assertion in setLoudness would fail here.
    Audio::update();

    // An empty clip has nothing to play; it is still logged.
    s.clip = AudioClip::make("vacio", 1);
    s.play();
    // The one sound left is the second one-shot, handle 3: handle 2 was ended by hand and the
    // empty clip started nothing.
    EXPECT_EQ(out.nowPlaying().size(), 1u);
    EXPECT_EQ(Audio::playedCount("vacio"), 1);
}

// Hours of sounds keep the log's memory flat: it holds the latest ones, in order, while the
// count of each clip still covers every start since the reset.
TEST_F(AudioSources, TheLogKeepsTheLatestSoundsAndCountsThemAll) {
    const auto golpe = AudioClip::make("golpe", 0.1f), moneda = AudioClip::make("moneda", 0.1f);
    const std::size_t n = Audio::logKept * 5 + 7;
    for (std::size_t i = 0; i < n; ++i) Audio::playClipAtPoint(i % 2 ? moneda : golpe, {float(i), 0, 0});
    EXPECT_GE(Audio::log().size(), Audio::logKept);
    EXPECT_LE(Audio::log().size(), 2 * Audio::logKept);
    EXPECT_EQ(Audio::log().back().position.x, float(n - 1));
    EXPECT_EQ(Audio::log().front().position.x, float(n - Audio::log().size()));
    EXPECT_EQ(Audio::playedCount("golpe") + Audio::playedCount("moneda"), static_cast<int>(n));
    EXPECT_EQ(Audio::playedCount("moneda"), static_cast<int>(n / 2));
    Audio::clearLog();
    EXPECT_EQ(Audio::playedCount("golpe"), 0);
}

// Sounds end with whatever asked for them: a destroyed source (awake or not), a reset.
TEST_F(AudioSources, DestroyedSourcesAndResetLeaveNothingPlaying) {
    AudioSource& s = source("obstaculo");
    s.clip = tone("golpe", 1);
    s.loop = true;
    s.play();
    s.playOneShot(tone("chispa", 1));
    GameObject::destroy(s.gameObject());
    // The destruction is given one engine step to take effect before the output is checked.
    Engine::step();
    EXPECT_TRUE(out.nowPlaying().empty());

    // Never woken (its object inactive), so no onDestroy: the sound must still end.
    GameObject* dormido = GameObject::create("dormido");
    // Deactivated before the component is added, so the source never gets the chance to wake.
    // play() is still expected to start its sound.
    dormido->setActive(false);
    auto& d = dormido->addComponent<AudioSource>();
    d.clip = tone("zumbido", 1);
    d.loop = true;
    d.play();
    ASSERT_EQ(out.nowPlaying().size(), 1u);
    GameObject::destroy(dormido);
    Engine::step();
    EXPECT_TRUE(out.nowPlaying().empty());

    // This sound has no source held by the test, while "sirena" has one that stays alive.
    // Audio::reset must end both without any object being destroyed.
    Audio::playClipAtPoint(tone("choque", 1), {0, 0, 0});
    source("sirena").clip = tone("sirena", 1);
    GameObject::find("sirena")->getComponent<AudioSource>()->play();
    ASSERT_EQ(out.nowPlaying().size(), 2u);
    Audio::reset();
    EXPECT_TRUE(out.nowPlaying().empty());
}

// A device that plays in real time never waits for a clip still to be made: the sound starts
// at the first update after the clip is in, held if its source was paused meanwhile, and not
// at all if its source stopped first. A recording (not live) makes the clip there and then.
TEST_F(AudioSources, ClipsMadeAsideStartWhenReadyOnALiveDevice) {
    struct LiveOutput : RecordingOutput {
        bool live() const override { return true; }
        void setPaused(Handle h, bool p) override { held[h] = p; }
        std::map<Handle, bool> held;
    } live;
    Audio::setOutput(&live);

    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    auto slow = [gate](const char* name) {
        auto c = AudioClip::make(name, 1);
        c->generate = [gate](AudioClip& m) {
            gate.wait();
            m.samples.assign(100, 0.5f);
        };
        return c;
    };
    AudioSource& musica = source("musica");
    musica.clip = slow("menu");
    musica.loop = true;
    musica.play();
    AudioSource& otra = source("otra");
    otra.clip = slow("carrera");
    otra.play();
    otra.stop();
    AudioSource& pausada = source("pausada");
    pausada.clip = slow("pausa");
    pausada.loop = true;
    pausada.play();
    pausada.pause();

    Audio::update();
    EXPECT_TRUE(live.nowPlaying().empty()) << "nothing starts before its clip is made";
    EXPECT_TRUE(musica.isPlaying());
    go.set_value();
    for (int i = 0; i < 200 && live.nowPlaying().size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Audio::update();
    }
    EXPECT_EQ(live.nowPlaying(), (std::vector<std::string>{"menu", "pausa"}));
    EXPECT_EQ(musica.clip->samples.size(), 100u);
    EXPECT_TRUE(live.held[2]) << "a paused source's sound starts held";

    Audio::setOutput(&out);
    AudioSource& grabada = source("grabada");
    grabada.clip = AudioClip::make("grabada", 1);
    grabada.clip->generate = [](AudioClip& m) { m.samples.assign(10, 0.1f); };
    grabada.play();
    EXPECT_EQ(out.nowPlaying(), (std::vector<std::string>{"grabada"}));
}

// ---------------------------------------------------------------- the window's device

class AudioWindow : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }

    // Offscreen, so it needs no display; sound asked for explicitly.
    SdlBackend* open(std::string& error) {
        WindowOptions o = ventanaDePrueba(64, 48);
        o.sound = true;
        auto b = SdlBackend::create(o, error);
        // The raw pointer is taken before the move empties b. Engine then owns the backend, so the
        // pointer is valid only until the next Engine::reset. On failure it is null and error
        // holds the reason.
        SdlBackend* w = b.get();
        if (b) Engine::setBackend(std::move(b));
        return w;
    }

    // Frames for `ms` of wall-clock time: the device plays in real time.
    static void runRealTime(Uint64 ms) {
        const Uint64 end = SDL_GetTicks64() + ms;
        while (SDL_GetTicks64() < end) {
            Engine::step();
            SDL_Delay(5);
        }
    }
};

// Both ears hold one value per recorded frame, so the same fraction means the same moment in each.
struct Recording {
    std::vector<float> left, right;
    // Loudest sample in [from, to) of the recording, fractions of its length.
    float peak(const std::vector<float>& ear, double from = 0, double to = 1) const {
        const auto n = static_cast<double>(ear.size());
        float m = 0;
        for (auto i = static_cast<std::size_t>(from * n); i < static_cast<std::size_t>(to * n); ++i)
            m = std::max(m, std::abs(ear[i]));
        return m;
    }
    float peak(double from = 0, double to = 1) const {
        return std::max(peak(left, from, to), peak(right, from, to));
    }
};

// A clip played through an AudioSource comes out of the device at the loudness the mixer,
// the listener, the camera and the window allow, and changes to a playing loop are heard at
// once.
TEST_F(AudioWindow, SoundsReachTheDeviceAsMixed) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> before;
        // Done once the sound has played for a while; nullptr for none.
        std::function<void(AudioSource&)> during;
        enum { Heard, Silent, SilencedAtTheEnd, RightLouder, Smooth } expect;
    };
    const Case cases[] = {
        {"a one-shot is heard", [](AudioSource&) {}, nullptr, Case::Heard},
        {"its mixer group at -80 dB",
         [](AudioSource& s) {
             s.mixerGroup = "VolumenEfectos";
             Audio::setMixerFloat("VolumenEfectos", -80);
         },
         nullptr, Case::Silent},
        {"listener volume 0", [](AudioSource&) { Audio::listenerVolume = 0; }, nullptr, Case::Silent},
        {"a loop whose group goes to -80 dB while it plays",
         [](AudioSource& s) {
             s.loop = true;
             s.mixerGroup = "VolumenEfectos";
         },
         [](AudioSource&) { Audio::setMixerFloat("VolumenEfectos", -80); }, Case::SilencedAtTheEnd},
        {"a loop held while the window is minimised", [](AudioSource& s) { s.loop = true; },
         [](AudioSource&) {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_MINIMIZED;
             SDL_PushEvent(&e);
         },
         Case::SilencedAtTheEnd},
        {"positional, on the camera's right",
         [](AudioSource& s) {
             GameObject::create("camara")->addComponent<Camera>();
             s.spatialBlend = 1;
             s.transform().setPosition({5, 0, 0});
         },
         nullptr, Case::RightLouder},
        // An engine note: each change of speed used to restart the loop mid-wave, a click.
        {"a loop whose speed changes while it plays", [](AudioSource& s) { s.loop = true; },
         [](AudioSource& s) {
             for (float p : {1.06f, 1.13f, 1.21f, 1.3f, 1.17f, 1.41f}) {
                 s.pitch = p;
                 runRealTime(60);
             }
         },
         Case::Smooth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::reset();
        TempDir dir;
        const auto file = dir / "salida.raw";
        Recording rec;
        {
            ScopedEnv env;
            env.set("SDL_AUDIODRIVER", "disk");
            env.set("SDL_DISKAUDIOFILE", file.string());
            Log::startCapture();
            std::string error;
            SdlBackend* w = open(error);
            Log::stopCapture();
            if (!w) GTEST_SKIP() << "no window can be made here: " << error;
            if (!w->audio() || w->audio()->driver() != "disk")
                GTEST_SKIP() << "SDL's disk audio driver does not open here";
            const SdlAudioOutput& dev = *w->audio();
            if (dev.format() != AUDIO_S16SYS && dev.format() != AUDIO_F32SYS)
                GTEST_SKIP() << "device opened in sample format " << dev.format();
            const int speakers = dev.speakers();
            const unsigned format = dev.format();

            AudioSource& s = GameObject::create("fuente")->addComponent<AudioSource>();
            s.playOnAwake = false;
            s.clip = tone("tono", 0.3f);
            c.before(s);
            s.play();
            runRealTime(250);
            if (c.during) {
                c.during(s);
                runRealTime(400);
                EXPECT_TRUE(s.isPlaying()) << "silenced, not stopped";
            } else {
                runRealTime(150);
            }
            Engine::reset();

            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            const std::size_t sampleSize = format == AUDIO_S16SYS ? 2 : 4;
            const std::size_t frameSize = sampleSize * static_cast<std::size_t>(speakers);
            ASSERT_GT(bytes.size(), frameSize * 4410) << "less than 0.1 s written";
            for (std::size_t at = 0; at + frameSize <= bytes.size(); at += frameSize) {
                auto sample = [&](int speaker) {
                    const char* p = bytes.data() + at + sampleSize * static_cast<std::size_t>(speaker);
                    if (format == AUDIO_S16SYS) {
                        int16_t v;
                        std::memcpy(&v, p, 2);
                        return static_cast<float>(v) / 32768.0f;
                    }
                    float v;
                    std::memcpy(&v, p, 4);
                    return v;
                };
                rec.left.push_back(sample(0));
                rec.right.push_back(sample(speakers > 1 ? 1 : 0));
            }
        }
        switch (c.expect) {
        case Case::Heard:
            EXPECT_GT(rec.peak(), 0.5f);
            break;
        case Case::Silent:
            EXPECT_LT(rec.peak(), 1e-3f);
            break;
        case Case::SilencedAtTheEnd:
            EXPECT_GT(rec.peak(), 0.5f);
            // The loop would run until the device closed; the last fifth is well after the change.
            EXPECT_LT(rec.peak(0.8, 1), 1e-3f);
            break;
        case Case::Smooth: {
            EXPECT_GT(rec.peak(), 0.5f);
            // A 0.8 sine at 440 Hz × 1.41 moves at most 0.07 a sample; a restart jumps.
            float jump = 0;
            for (std::size_t i = 1; i < rec.left.size(); ++i)
                jump = std::max(jump, std::abs(rec.left[i] - rec.left[i - 1]));
            EXPECT_LT(jump, 0.15f);
            break;
        }
        case Case::RightLouder:
            EXPECT_GT(rec.peak(rec.right), 0.5f);
            EXPECT_GT(rec.peak(rec.left), 0.05f) << "the far ear still hears it";
            EXPECT_GT(rec.peak(rec.right), 2 * rec.peak(rec.left));
            break;
        }
    }
}

// With no sound device the window comes up all the same, on SDL's dummy driver, after one
// log line; if even the fallback fails, the output is simply absent and the game silent.
TEST_F(AudioWindow, NoSoundDeviceFallsBackAndNeverFails) {
    ScopedEnv env;
    env.set("SDL_AUDIODRIVER", "no-such-sound-driver");
    Log::startCapture();
    std::string error;
    SdlBackend* w = open(error);
    if (!w) {
        Log::stopCapture();
        GTEST_SKIP() << "no window can be made here: " << error;
    }
    ASSERT_NE(w->audio(), nullptr);
    EXPECT_EQ(w->audio()->driver(), "dummy");
    // Opening the window also makes its device the output that sources play through.
    EXPECT_EQ(Audio::output(), w->audio());
    auto soundLines = [] {
        // rfind with position 0 matches only at the start of a line, so a "sound:" further in is
        // not counted.
        return std::count_if(Log::captured().begin(), Log::captured().end(),
                             [](const std::string& l) { return l.rfind("sound:", 0) == 0; });
    };
    EXPECT_EQ(soundLines(), 1);

    AudioSource& s = GameObject::create("fuente")->addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = tone("tono", 0.2f);
    s.play();
    Engine::runFrames(5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(Audio::playedCount("tono"), 1);
    Engine::reset();
    // The reset destroys the backend that owned the device, so Audio must not keep a pointer to
    // it.
    EXPECT_EQ(Audio::output(), nullptr);

    // Here the requested driver and the fallback are both unknown. The result is null rather than
    // an error, and it adds one more "sound:" line to the one from the window, so capture has to
    // stay on until after these checks.
    EXPECT_EQ(SdlAudioOutput::open("no-such-fallback-either"), nullptr);
    EXPECT_EQ(soundLines(), 2);
    EXPECT_TRUE(Log::contains("runs silent"));
    Log::stopCapture();
}

} // namespace
