// What one simulated frame of a busy race costs (game logic + physics), split into Bullet's
// own step, timed in place around the solver's call, and the rest, which is ours: the figure
// we own. The race keeps its car alive, so it stays busy for as long as we measure.
//
// Also here: simulated time over real time (a frame is 1/60 s of game time), and how the
// resident memory of a 20-minute arcade run grows: a straight line fitted to one sample a
// minute, over the whole run and over minutes 10-20, with the line's standard error.
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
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
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Medida {
    double usPorFrame = 0;
    double cuerposMedios = 0;
    double bulletUsPorFrame = 0;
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

void medir(benchmark::State& state, const std::string& nombre) {
    double total = 0, cuerpos = 0;
    long long frames = 0;
    const double bulletAntes = Physics::stats().stepSeconds;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        correrVivo(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cuerpos += Physics::stats().collisionObjects;
        ++frames;
    }
    Medida& m = medidas[nombre];
    m.usPorFrame = total / static_cast<double>(frames) * 1e6;
    m.cuerposMedios = cuerpos / static_cast<double>(frames);
    m.bulletUsPorFrame = (Physics::stats().stepSeconds - bulletAntes) / static_cast<double>(frames) * 1e6;
    state.counters["us_per_frame"] = m.usPorFrame;
    state.counters["bullet_us_per_frame"] = m.bulletUsPorFrame;
    state.counters["ours_us_per_frame"] = m.usPorFrame - m.bulletUsPorFrame;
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

// Kilobytes of the process's resident memory now.
long residenteKb() {
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6));
    return 0;
}

struct Recta {
    double pendiente = 0, error = 0; // MB a minute, and the slope's standard error
};
// Least squares over the samples [desde, hasta) of one a minute.
Recta ajustar(const std::vector<double>& mb, std::size_t desde, std::size_t hasta) {
    const double n = static_cast<double>(hasta - desde);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = desde; i < hasta; ++i) {
        const double x = static_cast<double>(i);
        sx += x, sy += mb[i], sxx += x * x, sxy += x * mb[i];
    }
    const double d = n * sxx - sx * sx;
    Recta r;
    r.pendiente = (n * sxy - sx * sy) / d;
    const double corte = (sy - r.pendiente * sx) / n;
    double residuos = 0;
    for (std::size_t i = desde; i < hasta; ++i) {
        const double e = mb[i] - (corte + r.pendiente * static_cast<double>(i));
        residuos += e * e;
    }
    r.error = n > 2 ? std::sqrt(residuos / (n - 2) / (sxx - sx * sx / n)) : 0;
    return r;
}

// Twenty minutes of arcade with the driver, the resident memory sampled at the end of every
// minute; a run that keeps nothing behind has a slope within its error after the first
// minutes. Run it on its own (--benchmark_filter=Memoria).
// The live objects are sampled beside it: the arcade's road grows denser and faster, so more
// traffic, touched cars and their debris are alive at once late in the run.
std::vector<double> mbPorMinuto;
std::vector<int> objetosPorMinuto;
void BM_MemoriaArcade20Minutos(benchmark::State& state) {
    for (auto _ : state) {
        empezar("autopista", 2, 81, true);
        mbPorMinuto.clear();
        objetosPorMinuto.clear();
        for (int minuto = 0; minuto < 20; ++minuto) {
            correrVivo(60 * 60);
            mbPorMinuto.push_back(static_cast<double>(residenteKb()) / 1024);
            int vivos = 0;
            for (GameObject* o : Engine::objects()) vivos += o->isDestroyed() ? 0 : 1;
            objetosPorMinuto.push_back(vivos);
        }
        Engine::reset();
    }
    state.counters["rss_mb_1min"] = mbPorMinuto.front();
    state.counters["rss_mb_20min"] = mbPorMinuto.back();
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
        std::printf("\n%-26s %10s %8s %10s %12s %10s\n", "race", "us/frame", "bodies", "sim/wall",
                    "bullet us/fr", "ours us/fr");
    for (const auto& [nombre, m] : medidas)
        std::printf("%-26s %10.1f %8.0f %9.0fx %12.1f %10.1f\n", nombre.c_str(), m.usPorFrame,
                    m.cuerposMedios, (kFrame * 1e6) / m.usPorFrame, m.bulletUsPorFrame,
                    m.usPorFrame - m.bulletUsPorFrame);
    if (mbPorMinuto.size() >= 20) {
        const Recta todo = ajustar(mbPorMinuto, 1, mbPorMinuto.size());
        const Recta final = ajustar(mbPorMinuto, 10, mbPorMinuto.size());
        std::printf("\narcade 20 min resident memory %.1f MB after 1 min, %.1f MB after 20\n",
                    mbPorMinuto.front(), mbPorMinuto.back());
        std::printf("slope minutes 2-20  %+.4f MB/min (+/- %.4f)\n", todo.pendiente, todo.error);
        std::printf("slope minutes 10-20 %+.4f MB/min (+/- %.4f)\n", final.pendiente, final.error);
        std::printf("live objects %d after 1 min, %d after 10, %d after 20\n", objetosPorMinuto.front(),
                    objetosPorMinuto[9], objetosPorMinuto.back());
    }
    return 0;
}
