// What an idle main menu costs the processor: the menu left alone for 30 s in a window, once
// with the frame-rate governor (it drops to 14 frames a second after 5 s with nothing touched
// and nothing moving) and once with the "smooth menus" setting that keeps 60. The figure is
// the process's CPU time (user and system, every thread) over the same wall time, so the
// ratio on/off is what the governor saves. Set CARRIL_BENCH_SEGUNDOS for a shorter run.
#include "estado/Ajustes.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "scenes/Escenas.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Medida {
    double cpu = 0, pared = 0;
    long long frames = 0;
    int objetivoFinal = 0;
};
Medida conGobernador, sinGobernador;

double cpuDelProceso() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double segundos() {
    if (const char* e = std::getenv("CARRIL_BENCH_SEGUNDOS")) return std::atof(e);
    return 30;
}

bool menuQuieto(benchmark::State& state, bool suaves, Medida& m) {
    Log::setEcho(false);
    Engine::reset();
    WindowOptions o;
    o.offscreen = !SdlBackend::displayAvailable();
    // A real clock and a window that paces itself to 60, as a phone's display does.
    o.vsync = false;
    o.fixedFrameTime = 0;
    o.sound = false;
    std::string error;
    auto ventana = SdlBackend::create(o, error);
    if (!ventana) {
        state.SkipWithError(("no window: " + error).c_str());
        return false;
    }
    SdlBackend* w = ventana.get();
    Engine::setBackend(std::move(ventana));
    Prefs::close(); // an in-memory store: the benchmark leaves no save behind
    registerGameScenes();
    Scenes::load("MenuPrincipal");
    ajustesJuego.leido = true;
    ajustesJuego.menusSuaves = suaves;
    const double cpu0 = cpuDelProceso();
    const auto t0 = std::chrono::steady_clock::now();
    const long long f0 = w->framesPresented();
    const double duracion = segundos();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() < duracion)
        Engine::step();
    m.pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.cpu = cpuDelProceso() - cpu0;
    m.frames = w->framesPresented() - f0;
    m.objetivoFinal = FrameRate::target;
    Engine::reset();
    return true;
}

void informar(benchmark::State& state, const Medida& m) {
    state.counters["cpu_s"] = m.cpu;
    state.counters["cpu_share"] = m.cpu / m.pared;
    state.counters["fps"] = static_cast<double>(m.frames) / m.pared;
}

void BM_MenuQuietoConGobernador(benchmark::State& state) {
    for (auto _ : state)
        if (!menuQuieto(state, false, conGobernador)) return;
    informar(state, conGobernador);
}
BENCHMARK(BM_MenuQuietoConGobernador)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MenuQuietoSinGobernador(benchmark::State& state) {
    for (auto _ : state)
        if (!menuQuieto(state, true, sinGobernador)) return;
    informar(state, sinGobernador);
}
BENCHMARK(BM_MenuQuietoSinGobernador)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (conGobernador.pared <= 0 || sinGobernador.pared <= 0) return 0;
    std::printf("\nidle main menu, %.0f s each, process CPU time\n", segundos());
    std::printf("%-16s %9s %9s %8s %7s\n", "", "cpu", "of wall", "fps", "target");
    for (auto [nombre, m] :
         {std::pair{"governor on", &conGobernador}, std::pair{"governor off", &sinGobernador}})
        std::printf("%-16s %8.2fs %8.1f%% %8.1f %7d\n", nombre, m->cpu, 100 * m->cpu / m->pared,
                    static_cast<double>(m->frames) / m->pared, m->objetivoFinal);
    std::printf("on/off: %.2f\n", conGobernador.cpu / sinGobernador.cpu);
    return 0;
}
