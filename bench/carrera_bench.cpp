// What one simulated frame of a busy race costs (game logic + physics), next to a bare
// Bullet world with as many bodies, so our own overhead shows as a ratio.
#include "bareBullet.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/physics/Physics.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "race/juego.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"
#include "scenes/Escenas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

struct Medida {
    double usPorFrame = 0;
    double cuerposMedios = 0;
    double pasosPorFrame = 0;
};
std::map<std::string, Medida> medidas;

void empezar(const std::string& escena, int modo, int nivel) {
    Log::setEcho(false);
    Engine::reset();
    Engine::useHeadless(1.0f / 60.0f);
    registerGameScenes();
    Random::seed(7);
    Prefs::close(); // an in-memory store: the benchmark leaves no save behind
    std::string error;
    if (!sesionCarrera::preparar(escena, modo, nivel, error)) std::fprintf(stderr, "%s\n", error.c_str());
    if (!getenv("SIN_PILOTO")) GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
}

// Frames with the car kept alive, so the race stays busy for as long as we measure.
void correrVivo(long long frames) {
    for (long long f = 0; f < frames; ++f) {
        juego::vida = juego::vidaBase = 100000;
        Engine::step();
    }
}

void medir(benchmark::State& state, const std::string& nombre) {
    double total = 0, cuerpos = 0;
    long long frames = 0, pasos0 = Physics::stats().steps;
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
    m.pasosPorFrame = static_cast<double>(Physics::stats().steps - pasos0) / static_cast<double>(frames);
    state.counters["us_per_frame"] = m.usPorFrame;
    state.counters["bodies"] = m.cuerposMedios;
    state.counters["sim_per_wall"] = (1.0 / 60.0) / (total / static_cast<double>(frames));
}

void BM_CarreraNivel39(benchmark::State& state) {
    empezar("autopista", 1, 39);
    correrVivo(600);
    medir(state, "level 39");
    Engine::reset();
}
BENCHMARK(BM_CarreraNivel39)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_ArcadeZona81Tras15000m(benchmark::State& state) {
    empezar("autopista", 2, 81);
    while (juego::recorrido < 15000) correrVivo(600);
    medir(state, "arcade 81 after 15000 m");
    Engine::reset();
}
BENCHMARK(BM_ArcadeZona81Tras15000m)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-26s %10s %8s %12s %12s %8s\n", "race", "us/frame", "bodies", "sim/wall", "bare us/fr",
                "ours/bare");
    for (const auto& [nombre, m] : medidas) {
        // The bare world steps as often per frame as the race did.
        const int cuerpos = static_cast<int>(m.cuerposMedios + 0.5);
        BareBulletWorld bare(cuerpos);
        // Race bodies never sleep (the road under them moves every step), so neither do these.
        auto& todos = bare.world().getCollisionObjectArray();
        for (int i = 0; i < todos.size(); ++i)
            if (!todos[i]->isStaticObject()) todos[i]->setActivationState(DISABLE_DEACTIVATION);
        for (int i = 0; i < 200; ++i) bare.step(0.02f);
        const int pasos = 3000;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < pasos; ++i) bare.step(0.02f);
        const double usPaso =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / pasos * 1e6;
        const double bareFrame = usPaso * m.pasosPorFrame;
        std::printf("%-26s %10.1f %8d %11.0fx %12.1f %7.2fx\n", nombre.c_str(), m.usPorFrame, cuerpos,
                    (1e6 / 60.0) / m.usPorFrame, bareFrame, bareFrame > 0 ? m.usPorFrame / bareFrame : 0.0);
    }
    return 0;
}
