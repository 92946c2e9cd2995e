// What the sound costs.
//
// Start-up: whole `carril` processes up to the first frames of the main menu, whose music is
// the first piece heard, timed in turn (A B C A B C ...): with the final mix recorded and the
// music not yet rendered (an empty data folder: the first run on a device), with the music
// already cached, and with no sound at all, the reference.
//
// Per frame: a busy race (story level 39 with the built-in driver, seed 7, 1/60 s frames,
// headless) with every sound mixed in software against the same frames with no sound output;
// the difference is the audio's share of the frame. On a phone or a desktop the sound card's
// own mixing runs on SDL's audio thread, so this is an upper bound for the game thread.
//
//     sonido_bench [RUNS [CARRIL]]      (5 runs of each)
#include "bench/ejecutar.h"
#include "estado/Acciones.h"
#include "estado/Carrera.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixdown.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "scenes/Escenas.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds per frame of the busy race, with or without the software mix.
double msPorCuadro(bool conSonido, int frames) {
    instalarAcciones();
    ProcessState::resetAll();
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless(1.0f / 60);
    MixdownOutput mezcla;
    if (conSonido) Audio::setOutput(&mezcla);
    Random::seed(7);
    std::string error;
    if (!sesionCarrera::preparar("autopista", 1, 39, error)) std::fprintf(stderr, "%s\n", error.c_str());
    GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    Engine::runFrames(300);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        carrera.vida = std::max(carrera.vida, 100);
        Engine::step();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    Engine::reset();
    Audio::setOutput(nullptr);
    return ms / frames;
}

} // namespace

int main(int argc, char** argv) {
    Log::setEcho(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string exe = argc > 2 ? argv[2] : CARRIL_EXE;
    const auto base = std::filesystem::temp_directory_path() / ("carril-sonido-" + std::to_string(getpid()));
    const auto tibio = base / "tibio", sinSonido = base / "sin";
    std::filesystem::create_directories(tibio);
    std::filesystem::create_directories(sinSonido);
    const std::string wav = (base / "mezcla.wav").string();
    auto juego = [&](const std::filesystem::path& datos, bool sonido) {
        std::vector<std::string> a = {exe,       "--headless",    "--frames",   "30",
                                      "--scene", "MenuPrincipal", "--data-dir", datos.string()};
        if (sonido) a.insert(a.end(), {"--sound-out", wav});
        return a;
    };
    // Fills the disk cache, the profiles and the warm folder's music.
    ejecutar(juego(tibio, true));
    ejecutar(juego(sinSonido, false));
    std::vector<double> frio, caliente, nada;
    for (int i = 0; i < runs; ++i) {
        const auto fresco = base / ("frio" + std::to_string(i));
        const double f = ejecutar(juego(fresco, true)), c = ejecutar(juego(tibio, true)),
                     n = ejecutar(juego(sinSonido, false));
        std::filesystem::remove_all(fresco);
        if (f < 0 || c < 0 || n < 0) {
            std::fprintf(stderr, "sonido_bench: a run failed\n");
            std::filesystem::remove_all(base);
            return 1;
        }
        frio.push_back(f);
        caliente.push_back(c);
        nada.push_back(n);
    }
    std::filesystem::remove_all(base);
    const double n = median(nada);
    std::printf("%-48s %9s %7s\n", "start-up to the main menu's 30th frame", "median", "ratio");
    std::printf("%-48s %7.1fms %6.2fx\n", "no sound (reference)", n, 1.0);
    std::printf("%-48s %7.1fms %6.2fx\n", "sound, music cached", median(caliente), median(caliente) / n);
    std::printf("%-48s %7.1fms %6.2fx\n", "sound, first run (music rendered)", median(frio),
                median(frio) / n);

    const int frames = 1800;
    std::vector<double> con, sin;
    for (int i = 0; i < 3; ++i) {
        sin.push_back(msPorCuadro(false, frames));
        con.push_back(msPorCuadro(true, frames));
    }
    const double ms = median(sin), mc = median(con);
    std::printf("%-48s %7.3fms\n", "busy race frame, no sound output", ms);
    std::printf("%-48s %7.3fms\n", "busy race frame, every sound mixed", mc);
    std::printf("%-48s %6.1f%%\n", "audio's share of the frame", 100 * (mc - ms) / mc);
    return 0;
}
