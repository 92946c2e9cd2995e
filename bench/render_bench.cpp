// What a frame of a busy race costs with the picture drawn: 1280x720 on this machine's GL
// (on a machine with no GPU, Mesa's software rasteriser, offscreen), as the median and the
// 99th percentile over ten seconds of race.
//
// The machine is shared and its speed drifts, so every race figure is also given as a ratio
// to a reference measured in the same run, in a window of the same size, just before and
// just after it: a fixed amount of raw GL pixel work (referenceFrames) that our renderer
// takes no part in. The race's aim is a p99 within half of a 60 Hz frame (8 ms).
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "scenes/Escenas.h"
#include "tools/medicionDibujo.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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

// A fixed amount of pixel work that none of our code takes part in, so it stays the same
// as the renderer changes: two full-window quads of a fogged, lit colour, the second
// blended over the first (about as many shaded pixels as a race frame), in the window's own
// GL context, finished each frame.
Figures referenceFrames(int frames) {
    Engine::reset();
    std::string error;
    SdlBackend* w = openWindow(error);
    if (!w) return {};
    const char* vs = "#version 330 core\nin vec2 aPos;\nout vec3 vWorld;\nvoid main() {\n"
                     "    vWorld = vec3(aPos * 40.0, 20.0 + aPos.y * 15.0);\n"
                     "    gl_Position = vec4(aPos, 0.5, 1.0);\n}\n";
    const char* fs = "#version 330 core\nin vec3 vWorld;\nuniform vec4 uColor;\nout vec4 fragColor;\n"
                     "void main() {\n    vec3 v = vWorld - vec3(0.0, 4.0, -10.0);\n"
                     "    float f = exp(-0.0004 * dot(v, v));\n"
                     "    fragColor = vec4(mix(vec3(0.7, 0.8, 0.9), uColor.rgb, f), uColor.a);\n}\n";
    auto shader = [](GLenum type, const char* src) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        return sh;
    };
    GLuint prog = glCreateProgram();
    GLuint v = shader(GL_VERTEX_SHADER, vs), f = shader(GL_FRAGMENT_SHADER, fs);
    glAttachShader(prog, v);
    glAttachShader(prog, f);
    glBindAttribLocation(prog, 0, "aPos");
    glLinkProgram(prog);
    glDeleteShader(v);
    glDeleteShader(f);
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(prog);
    const GLint color = glGetUniformLocation(prog, "uColor");
    std::vector<double> ms;
    for (int i = 0; i < frames + 60; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        glViewport(0, 0, w->drawableWidth(), w->drawableHeight());
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        glUniform4f(color, 0.4f, 0.5f, 0.3f, 1);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform4f(color, 0.2f, 0.2f, 0.25f, 0.5f);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glFinish();
        if (i >= 60)
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(prog);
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
    state.counters["p99_of_reference"] = r.race.p99Ms / r.reference.p99Ms;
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
    std::printf("%-15s %9s %9s %9s %9s %9s %9s %7s %9s\n", "race", "median", "p99", "ref med", "ref p99",
                "p99/ref", "p99/16.7", "draws", "triangles");
    for (const auto& r : results)
        std::printf("%-15s %7.2fms %7.2fms %7.2fms %7.2fms %8.2fx %8.2fx %7.0f %9.0f\n", r.name.c_str(),
                    r.race.medianMs, r.race.p99Ms, r.reference.medianMs, r.reference.p99Ms,
                    r.race.p99Ms / r.reference.p99Ms, r.race.p99Ms / budgetMs, r.drawCalls, r.triangles);
    std::printf("aim: level 39 p99 <= 8 ms (0.48 of 16.7 ms)\n");
    return 0;
}
