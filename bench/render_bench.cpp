// What a frame of a busy race costs with the picture drawn: 1280x720 on this machine's GL
// (on a machine with no GPU, Mesa's software rasteriser, offscreen), as the median and the
// 99th percentile over ten seconds of race.
//
// The machine is shared and its speed drifts, so every race figure is also given as a ratio
// to a reference measured in the same run, in a window of the same size, just before and
// just after it: the empty engine frame (an engine step with no scene: clear, swap, finish),
// the least any frame of ours costs. Each race starts from a fresh process's state, so no
// race draws what an earlier one left behind. The race's aim is a p99 within half of a
// 60 Hz frame (8 ms) wherever the empty frame's p99 stays under 2 ms.
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessState.h"
#include "platform/render/GlRenderer.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "scenes/Escenas.h"
#include "tools/medicionDibujo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double budgetMs = MedicionDibujo::presupuestoMs;

struct Figures {
    double medianMs = 0, p99Ms = 0;
};

struct Result {
    std::string name;
    Figures race, reference;
    double drawCalls = 0, triangles = 0;
};
std::vector<Result> results;
std::string glDescription;

SdlBackend* openWindow(std::string& error) {
    WindowOptions o;
    o.offscreen = !SdlBackend::displayAvailable();
    o.vsync = false;
    o.fixedFrameTime = 1.0f / 60;
    auto window = SdlBackend::create(o, error);
    if (!window) return nullptr;
    SdlBackend* w = window.get();
    Engine::setBackend(std::move(window));
    glDescription = w->glDescription();
    return w;
}

// The empty engine frame: a step with no scene (the clear and the swap) and the GL finished.
Figures referenceFrames(int frames) {
    Engine::reset();
    std::string error;
    SdlBackend* w = openWindow(error);
    if (!w) return {};
    std::vector<double> ms;
    for (int i = 0; i < frames + 60; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        Engine::step();
        w->renderer().finish();
        if (i >= 60)
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    Engine::reset();
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// The race at `scale` of the window's pixels, between two reference runs.
void raceFrames(benchmark::State& state, const char* name, int mode, int level, float scale) {
    Log::setEcho(false);
    Result r{name, {}, {}};
    std::string error;
    for (auto _ : state) {
        const Figures before = referenceFrames(300);
        Engine::reset();
        ProcessState::resetAll();
        SdlBackend* w = openWindow(error);
        if (!w) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        registerGameScenes();
        Random::seed(7);
        Prefs::close(); // an in-memory store: the benchmark leaves no save behind
        w->renderer().setRenderScale(scale);
        const auto m = medicionDibujo::medir(w, mode, level, 300, 600, error);
        if (!m) {
            state.SkipWithError(error.c_str());
            return;
        }
        const Figures after = referenceFrames(300);
        r.race = {m->medianaMs, m->p99Ms};
        r.reference = {(before.medianMs + after.medianMs) / 2, (before.p99Ms + after.p99Ms) / 2};
        r.drawCalls = m->llamadas;
        r.triangles = m->triangulos;
    }
    state.counters["median_ms"] = r.race.medianMs;
    state.counters["p99_ms"] = r.race.p99Ms;
    state.counters["p99_of_empty_frame"] = r.race.p99Ms / r.reference.p99Ms;
    state.counters["p99_of_budget"] = r.race.p99Ms / budgetMs;
    results.push_back(r);
    Engine::reset();
}

void BM_CarreraNivel0(benchmark::State& state) {
    raceFrames(state, "level 0", 1, 0, 1);
}
BENCHMARK(BM_CarreraNivel0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CarreraNivel39(benchmark::State& state) {
    raceFrames(state, "level 39", 1, 39, 1);
}
BENCHMARK(BM_CarreraNivel39)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first step the window takes by itself when frames run long.
void BM_CarreraNivel39Escala85(benchmark::State& state) {
    raceFrames(state, "level 39 @85%", 1, 39, 0.85f);
}
BENCHMARK(BM_CarreraNivel39Escala85)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CarreraNivel39Escala70(benchmark::State& state) {
    raceFrames(state, "level 39 @70%", 1, 39, 0.7f);
}
BENCHMARK(BM_CarreraNivel39Escala70)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!glDescription.empty()) std::printf("\n1280x720 on %s\n", glDescription.c_str());
    std::printf("%-15s %9s %9s %9s %9s %9s %9s %7s %9s\n", "race", "median", "p99", "empty med", "empty p99",
                "p99/empty", "p99/16.7", "draws", "triangles");
    for (const auto& r : results)
        std::printf("%-15s %7.2fms %7.2fms %7.2fms %7.2fms %8.2fx %8.2fx %7.0f %9.0f\n", r.name.c_str(),
                    r.race.medianMs, r.race.p99Ms, r.reference.medianMs, r.reference.p99Ms,
                    r.race.p99Ms / r.reference.p99Ms, r.race.p99Ms / budgetMs, r.drawCalls, r.triangles);
    std::printf("aim: level 39 p99 <= 8 ms (0.48 of 16.7 ms) while the empty frame's p99 < 2 ms\n");
    return 0;
}
