#pragma once
// Music played on instruments: a score of notes rendered by a General MIDI synthesiser with
// a soundfont from the system, once, and kept as a WAV file in a cache folder so later runs
// only read it back.
#include "platform/audio/Audio.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Score {
    struct Note {
        // Seconds.
        float start = 0, length = 0;
        int channel = 0;
        // MIDI key (60 is middle C) and velocity 1-127.
        int key = 60, velocity = 90;
    };
    std::string name;
    // General MIDI program per channel (channel 9 is the drum kit whatever is set here).
    std::vector<std::pair<int, int>> programs;
    std::vector<Note> notes;
    // Seconds until the piece repeats; notes still sounding then are cut.
    float length = 0;
    // Applied to the rendering (a short sting wants to stand out of the music).
    float gain = 1;

    // Changes with every note, so a changed piece is rendered again rather than read stale.
    uint64_t fingerprint() const;
};

namespace Synth {
inline constexpr int rate = 22050;

// The soundfont in use ("" when the system has none).
std::filesystem::path soundFont();
// The score as a mono clip at `rate`, read from `cacheDir` when rendered before (an empty
// folder path keeps nothing). With no soundfont or synthesiser, a clip with no samples after
// one log line: silence, not a crash.
std::shared_ptr<AudioClip> render(const Score& score, const std::filesystem::path& cacheDir);
// The same, made only when first heard (render() then runs inside AudioClip::prepare).
std::shared_ptr<AudioClip> later(const Score& score, const std::filesystem::path& cacheDir);
// How many scores render() had to render, not read, since the start of the run.
int rendered();
} // namespace Synth
