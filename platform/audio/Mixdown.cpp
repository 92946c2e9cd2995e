#include "platform/audio/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

MixdownOutput::Voice* MixdownOutput::find(Handle sound) {
    for (Voice& v : voices_)
        if (v.handle == sound) return &v;
    return nullptr;
}

const MixdownOutput::Voice* MixdownOutput::find(Handle sound) const {
    for (const Voice& v : voices_)
        if (v.handle == sound) return &v;
    return nullptr;
}

AudioOutput::Handle MixdownOutput::start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                                         Loudness loudness) {
    if (!clip || clip->samples.empty()) return 0;
    Voice v;
    v.handle = ++serial_;
    v.outer = through_ ? through_->start(clip, pitch, loop, loudness) : 0;
    v.clip = clip;
    v.pitch = pitch > 0 ? pitch : 1;
    v.loop = loop;
    v.loudness = loudness;
    voices_.push_back(std::move(v));
    return serial_;
}

void MixdownOutput::stop(Handle sound) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.handle != sound) return false;
        if (through_ && v.outer) through_->stop(v.outer);
        return true;
    });
}

void MixdownOutput::stopAll() {
    if (through_) through_->stopAll();
    voices_.clear();
}

bool MixdownOutput::playing(Handle sound) const {
    return find(sound) != nullptr;
}

void MixdownOutput::setLoudness(Handle sound, Loudness loudness) {
    if (Voice* v = find(sound)) {
        v->loudness = loudness;
        if (through_ && v->outer) through_->setLoudness(v->outer, loudness);
    }
}

void MixdownOutput::setPitch(Handle sound, float pitch) {
    if (Voice* v = find(sound)) {
        v->pitch = pitch > 0 ? pitch : 1;
        if (through_ && v->outer) through_->setPitch(v->outer, pitch);
    }
}

void MixdownOutput::setGroup(Handle sound, std::string_view group) {
    if (Voice* v = find(sound)) {
        v->group = std::string(group);
        if (through_ && v->outer) through_->setGroup(v->outer, group);
    }
}

void MixdownOutput::setPaused(Handle sound, bool paused) {
    if (Voice* v = find(sound)) {
        v->held = paused;
        if (through_ && v->outer) through_->setPaused(v->outer, paused);
    }
}

void MixdownOutput::advance(float seconds) {
    if (seconds <= 0) return;
    // Frames are counted from the run's start, so rounding never drifts over a long race.
    clock_ += static_cast<double>(seconds);
    const auto due = static_cast<std::size_t>(std::llround(clock_ * rate));
    const std::size_t first = mix_.size() / 2;
    if (due <= first) return;
    const std::size_t n = due - first;
    mix_.resize(due * 2, 0.0f);
    energyAll_.resize(due / rate + 1, 0.0);
    if (paused_) return;

    std::vector<float> part(n * 2);
    // Each group is mixed on its own first, so its loudness can be told apart.
    std::vector<const std::string*> order;
    for (const Voice& v : voices_)
        if (std::find_if(order.begin(), order.end(), [&](const std::string* g) { return *g == v.group; }) ==
            order.end())
            order.push_back(&v.group);
    std::vector<Handle> ended;
    for (const std::string* group : order) {
        std::fill(part.begin(), part.end(), 0.0f);
        for (Voice& v : voices_) {
            if (v.group != *group || v.held) continue;
            const auto& s = v.clip->samples;
            const double step = static_cast<double>(v.clip->frequency) * v.pitch / rate;
            const double size = static_cast<double>(s.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (v.at >= size) {
                    if (!v.loop) break;
                    v.at = std::fmod(v.at, size);
                }
                const auto k = static_cast<std::size_t>(v.at);
                const float a = s[k];
                const float b = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : a);
                const float x = a + (b - a) * static_cast<float>(v.at - static_cast<double>(k));
                part[2 * i] += x * v.loudness.left;
                part[2 * i + 1] += x * v.loudness.right;
                v.at += step;
            }
            if (!v.loop && v.at >= size) ended.push_back(v.handle);
        }
        auto& e = energy_[*group];
        e.resize(due / rate + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t second = (first + i) / rate;
            const double l = part[2 * i], r = part[2 * i + 1];
            e[second] += l * l + r * r;
            mix_[2 * (first + i)] += part[2 * i];
            mix_[2 * (first + i) + 1] += part[2 * i + 1];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double l = mix_[2 * (first + i)], r = mix_[2 * (first + i) + 1];
        energyAll_[(first + i) / rate] += l * l + r * r;
    }
    // The sound card lets a one-shot go by itself; so do we, once it has run out.
    for (Handle h : ended) std::erase_if(voices_, [&](const Voice& v) { return v.handle == h; });
}

namespace {
std::vector<float> rms(const std::vector<double>& energy, long long frames) {
    std::vector<float> out;
    for (std::size_t s = 0; s < energy.size(); ++s) {
        const long long inSecond = std::min<long long>(
            MixdownOutput::rate, frames - static_cast<long long>(s) * MixdownOutput::rate);
        if (inSecond <= 0) break;
        out.push_back(static_cast<float>(std::sqrt(energy[s] / (2.0 * static_cast<double>(inSecond)))));
    }
    return out;
}
} // namespace

std::vector<float> MixdownOutput::rmsPerSecond() const {
    return rms(energyAll_, frames());
}

std::vector<float> MixdownOutput::rmsPerSecond(const std::string& group) const {
    auto it = energy_.find(group);
    if (it == energy_.end()) return std::vector<float>(rms(energyAll_, frames()).size(), 0.0f);
    std::vector<double> e = it->second;
    e.resize(energyAll_.size(), 0.0);
    return rms(e, frames());
}

std::vector<std::string> MixdownOutput::groups() const {
    std::vector<std::string> out;
    for (const auto& [g, e] : energy_) out.push_back(g);
    return out;
}

namespace {
void put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
    put16(f, static_cast<uint16_t>(v & 0xffff));
    put16(f, static_cast<uint16_t>(v >> 16));
}
} // namespace

bool writeWavFile(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
                  int channels, std::string& error) {
    std::ofstream f(file, std::ios::binary);
    if (!f) {
        error = "cannot write " + file.string();
        return false;
    }
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, static_cast<uint16_t>(channels));
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate * channels * 2));
    put16(f, static_cast<uint16_t>(channels * 2));
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    std::vector<int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    // WAV is little-endian, as every machine we build for.
    f.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    f.flush();
    if (!f) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool MixdownOutput::writeWav(const std::filesystem::path& file, std::string& error) const {
    return writeWavFile(file, mix_, rate, 2, error);
}

bool readWav(const std::filesystem::path& file, std::vector<float>& samples, int& rate, int& channels) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    char head[44];
    if (!f.read(head, 44)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(head + 36, "data", 4) != 0)
        return false;
    auto u16 = [&](int at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(head[at]) |
                                     (static_cast<uint8_t>(head[at + 1]) << 8));
    };
    auto u32 = [&](int at) {
        return static_cast<uint32_t>(u16(at)) | (static_cast<uint32_t>(u16(at + 2)) << 16);
    };
    if (u16(20) != 1 || u16(34) != 16) return false;
    channels = u16(22);
    rate = static_cast<int>(u32(24));
    const uint32_t bytes = u32(40);
    std::vector<int16_t> pcm(bytes / 2);
    if (!f.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2)))
        return false;
    samples.resize(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) samples[i] = static_cast<float>(pcm[i]) / 32767.0f;
    return channels > 0 && rate > 0;
}
