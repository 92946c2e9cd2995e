// What a frame of a busy race costs with the picture drawn: 1280x720 on this machine's GL
// (on a machine with no GPU, Mesa's software rasteriser, offscreen). Reported as the
// median and the 99th percentile over a few seconds of race, next to the 16.7 ms a 60 Hz
// display allows.
#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/backends/SdlBackend.h"
#include "tools/medicionDibujo.h"
#include "scenes/Escenas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double budgetMs = MedicionDibujo::presupuestoMs;

struct Result {
    std::string name;
    double medianMs = 0, p99Ms = 0, drawCalls = 0, triangles = 0;
    std::string gl;
};
std::vector<Result> results;

// With `draw` false the same race runs headless, which shows how much of a frame is the
// game itself (logic and physics) rather than the picture.
void raceFrames(benchmark::State& state, const char* name, int mode, int level, bool draw = true) {
    Log::setEcho(false);
    Engine::reset();
    WindowOptions o;
    o.offscreen = !SdlBackend::displayAvailable();
    o.vsync = false;
    o.fixedFrameTime = 1.0f / 60;
    std::string error;
    SdlBackend* w = nullptr;
    if (draw) {
        auto window = SdlBackend::create(o, error);
        if (!window) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return;
        }
        w = window.get();
        Engine::setBackend(std::move(window));
    } else {
        Engine::useHeadless(1.0f / 60);
    }
    registerGameScenes();
    Random::seed(7);
    Prefs::close(); // an in-memory store: the benchmark leaves no save behind
    std::optional<MedicionDibujo> m;
    for (auto _ : state) m = medicionDibujo::medir(w, mode, level, 300, 600, error);
    if (!m) {
        state.SkipWithError(error.c_str());
        return;
    }
    Result r{name, m->medianaMs, m->p99Ms, m->llamadas, m->triangulos, w ? w->glDescription() : ""};
    state.counters["median_ms"] = r.medianMs;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["p99_of_budget"] = r.p99Ms / budgetMs;
    state.counters["draw_calls"] = r.drawCalls;
    results.push_back(r);
    Engine::reset();
}

// 600 frames after a warm-up of 300: ten seconds of race at 60 frames a second.
void BM_CarreraNivel0(benchmark::State& state) {
    raceFrames(state, "level 0", 1, 0);
}
BENCHMARK(BM_CarreraNivel0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CarreraNivel39(benchmark::State& state) {
    raceFrames(state, "level 39", 1, 39);
}
BENCHMARK(BM_CarreraNivel39)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CarreraNivel0SinDibujo(benchmark::State& state) {
    raceFrames(state, "level 0 headless", 1, 0, false);
}
BENCHMARK(BM_CarreraNivel0SinDibujo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!results.empty() && !results.front().gl.empty())
        std::printf("\n1280x720 on %s\n", results.front().gl.c_str());
    std::printf("%-16s %10s %10s %12s %12s %10s %10s\n", "race", "median ms", "p99 ms", "median/16.7",
                "p99/16.7", "draws", "triangles");
    for (const auto& r : results)
        std::printf("%-16s %10.2f %10.2f %11.2fx %11.2fx %10.0f %10.0f\n", r.name.c_str(), r.medianMs,
                    r.p99Ms, r.medianMs / budgetMs, r.p99Ms / budgetMs, r.drawCalls, r.triangles);
    return 0;
}
