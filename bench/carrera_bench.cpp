// What one simulated frame of a busy race costs (game logic + physics), next to an exact copy
// of that race's own Bullet world stepped alone, so our own overhead shows as a ratio.
//
// The copies are taken every `kCadaCuantos` measured frames (outside the timed part); each is
// stepped on its own as many times as the race stepped over those frames, and the bare cost
// of a frame is their total time over the frames they stand for. The race keeps its car
// alive, so it stays busy for as long as we measure.
//
// Also here: simulated time over real time (a frame is 1/60 s of game time), and the peak
// memory of a 20-minute arcade run against the same run's peak after its first minute.
#include "bareBullet.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsNative.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "prototype/juegoOnlineProcedural.h"
#include "race/juego.h"
#include "scenes/Escenas.h"
#include "tools/pilotoAutomatico.h"
#include "tools/pilotoPiques.h"
#include "tools/pilotoPrototipo.h"
#include "tools/sesionCarrera.h"

#include <benchmark/benchmark.h>

#include "estado/Carrera.h"
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCadaCuantos = 100;

struct Medida {
    double usPorFrame = 0;
    double cuerposMedios = 0;
    double bareUsPorFrame = 0;
};
std::map<std::string, Medida> medidas;

void empezar(const std::string& escena, int modo, int nivel, bool piloto) {
    Log::setEcho(false);
    Engine::reset();
    Engine::useHeadless(kFrame);
    registerGameScenes();
    Random::seed(7);
    Prefs::close(); // an in-memory store: the benchmark leaves no save behind
    std::string error;
    if (!sesionCarrera::preparar(escena, modo, nivel, error)) std::fprintf(stderr, "%s\n", error.c_str());
    if (piloto) GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
}

void correrVivo(long long frames) {
    for (long long f = 0; f < frames; ++f) {
        carrera.vida = carrera.vidaBase = 100000;
        Engine::step();
    }
}

// Steps each copy as often as the race stepped after it was taken; the seconds spent.
double pasarCopias(std::vector<std::unique_ptr<BulletWorldCopy>>& copias,
                   const std::vector<long long>& pasos) {
    double total = 0;
    for (std::size_t i = 0; i < copias.size(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        for (long long s = 0; s < pasos[i]; ++s) copias[i]->step(0.02f);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    return total;
}

void medir(benchmark::State& state, const std::string& nombre) {
    double total = 0, cuerpos = 0;
    long long frames = 0;
    std::vector<std::unique_ptr<BulletWorldCopy>> copias;
    std::vector<long long> pasos;
    long long pasosAlCopiar = 0;
    for (auto _ : state) {
        if (frames % kCadaCuantos == 0) {
            state.PauseTiming();
            if (!copias.empty()) pasos.push_back(Physics::stats().steps - pasosAlCopiar);
            if (const btDiscreteDynamicsWorld* w = PhysicsNative::world())
                copias.push_back(std::make_unique<BulletWorldCopy>(*w));
            pasosAlCopiar = Physics::stats().steps;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        correrVivo(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cuerpos += Physics::stats().collisionObjects;
        ++frames;
    }
    pasos.push_back(Physics::stats().steps - pasosAlCopiar);
    Medida& m = medidas[nombre];
    m.usPorFrame = total / static_cast<double>(frames) * 1e6;
    m.cuerposMedios = cuerpos / static_cast<double>(frames);
    m.bareUsPorFrame = pasarCopias(copias, pasos) / static_cast<double>(frames) * 1e6;
    state.counters["us_per_frame"] = m.usPorFrame;
    state.counters["bare_us_per_frame"] = m.bareUsPorFrame;
    state.counters["sim_per_wall"] = kFrame / (total / static_cast<double>(frames));
}

// `recorrido`: metres the race must have gone before the timed frames (else a warm-up of 600).
void BM_Carrera(benchmark::State& state, const char* nombre, int modo, int nivel, bool piloto,
                float recorrido) {
    empezar("autopista", modo, nivel, piloto);
    correrVivo(600);
    while (carrera.recorrido < recorrido) correrVivo(600);
    medir(state, nombre);
    Engine::reset();
}
BENCHMARK_CAPTURE(BM_Carrera, nivel39, "level 39", 1, 39, true, 0.0f)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK_CAPTURE(BM_Carrera, nivel39SinPiloto, "level 39, no driver", 1, 39, false, 0.0f)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK_CAPTURE(BM_Carrera, arcade81Tras15000m, "arcade 81 after 15000 m", 2, 81, true, 15000.0f)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

// The lane-runner prototype, where the car drives over the track instead of the road moving
// under it, with its built-in driver on an endless track; level 0 is the race with the
// lightest traffic, for a like-for-like count of bodies.
void BM_Prototipo(benchmark::State& state) {
    Log::setEcho(false);
    Engine::reset();
    Engine::useHeadless(kFrame);
    registerGameScenes();
    Random::seed(7);
    Prefs::close();
    std::string error;
    if (!sesionCarrera::preparar("prototipo", std::nullopt, std::nullopt, error))
        std::fprintf(stderr, "%s\n", error.c_str());
    if (GameObject* o = GameObject::find("juegoOnlineProcedural"))
        o->getComponent<juegoOnlineProcedural>()->v_modo = juegoOnlineProcedural::modo::aleatorio;
    GameObject::create("pilotoPrototipo")->addComponent<pilotoPrototipo>();
    correrVivo(600);
    medir(state, "prototype (moving car)");
    Engine::reset();
}
BENCHMARK(BM_Prototipo)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_Carrera, nivel0, "level 0", 1, 0, true, 0.0f)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

// Kilobytes of the process's peak resident memory so far.
long picoKb() {
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
    return 0;
}

// Twenty minutes of arcade with the driver: the peak after the first minute is the reference,
// and a run that keeps nothing behind ends close to it. Run it first (--benchmark_filter),
// or the races above set the peak.
double picoMinuto = 0, picoFinal = 0;
void BM_MemoriaArcade20Minutos(benchmark::State& state) {
    for (auto _ : state) {
        empezar("autopista", 2, 81, true);
        correrVivo(60 * 60);
        picoMinuto = static_cast<double>(picoKb());
        correrVivo(19 * 60 * 60);
        picoFinal = static_cast<double>(picoKb());
        Engine::reset();
    }
    state.counters["peak_kb_1min"] = picoMinuto;
    state.counters["peak_kb_20min"] = picoFinal;
}
BENCHMARK(BM_MemoriaArcade20Minutos)->Unit(benchmark::kMillisecond)->Iterations(1);

// The drag race: the built-in driver bets, the countdown runs out, and 20 s of the race are
// timed (it lasts about 23 s, so every timed frame has both cars moving).
void BM_Pique400(benchmark::State& state) {
    Log::setEcho(false);
    Engine::reset();
    Engine::useHeadless(1.0f / 60.0f);
    registerGameScenes();
    Random::seed(7);
    Prefs::close();
    std::string error;
    if (!sesionCarrera::preparar("carreras400mts", 1, 10, error)) std::fprintf(stderr, "%s\n", error.c_str());
    GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
    Engine::runFrames(330);
    medir(state, "drag race (level 10)");
    Engine::reset();
}
BENCHMARK(BM_Pique400)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!medidas.empty())
        std::printf("\n%-26s %10s %8s %10s %12s %9s\n", "race", "us/frame", "bodies", "sim/wall",
                    "bare us/fr", "ours/bare");
    for (const auto& [nombre, m] : medidas)
        std::printf("%-26s %10.1f %8.0f %9.0fx %12.1f %8.2fx\n", nombre.c_str(), m.usPorFrame,
                    m.cuerposMedios, (kFrame * 1e6) / m.usPorFrame, m.bareUsPorFrame,
                    m.bareUsPorFrame > 0 ? m.usPorFrame / m.bareUsPorFrame : 0.0);
    if (picoMinuto > 0)
        std::printf("\narcade 20 min peak memory  %.1f MB, after 1 min %.1f MB: %.2fx\n", picoFinal / 1024,
                    picoMinuto / 1024, picoFinal / picoMinuto);
    return 0;
}
