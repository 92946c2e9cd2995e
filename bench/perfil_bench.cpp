// How long a save and a load of the profile take, next to the floor any durable save has
// to pay: writing the same number of bytes to a file and waiting for one fsync.
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <benchmark/benchmark.h>

#include "estado/Global.h"
#include "estado/Perfil.h"
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path carpeta() {
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("carril-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

size_t bytesDelPerfil = 0;
std::map<std::string, double> segundosPorVuelta;

void prepararPerfil() {
    Log::setEcho(false);
    Prefs::open(carpeta() / Prefs::fileName);
    costo::Inicializar();
    global.juegoCargado = false;
    PerfilJugador::iniciar();
    PerfilJugador::guardarPerfil();
    bytesDelPerfil = 0;
    for (const auto& e : Prefs::all()) bytesDelPerfil += e.key.size() + e.value.size();
}

template <class F> void medir(benchmark::State& state, const char* nombre, F&& f) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    segundosPorVuelta[nombre] = total / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytesDelPerfil);
}

void BM_guardarPerfil(benchmark::State& state) {
    prepararPerfil();
    int g = 0;
    medir(state, "guardarPerfil", [&] {
        perfil.credito = ++g;
        PerfilJugador::guardarPerfil();
    });
}
BENCHMARK(BM_guardarPerfil)->Unit(benchmark::kMicrosecond);

void BM_cargarPerfil(benchmark::State& state) {
    prepararPerfil();
    medir(state, "cargarPerfil", [] { PerfilJugador::cargarPerfil(); });
}
BENCHMARK(BM_cargarPerfil)->Unit(benchmark::kMicrosecond);

void BM_escrituraConFsync(benchmark::State& state) {
    prepararPerfil();
    const std::string datos(bytesDelPerfil, 'x');
    const auto file = carpeta() / "raw.bin";
    medir(state, "fsync", [&] {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, datos.data(), datos.size()) < 0) std::perror("write");
        ::fsync(fd);
        ::close(fd);
    });
}
BENCHMARK(BM_escrituraConFsync)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Prefs::close();
    const double piso = segundosPorVuelta["fsync"];
    if (piso > 0) {
        std::printf("\nprofile: %zu bytes of keys and values\n", bytesDelPerfil);
        for (const char* n : {"guardarPerfil", "cargarPerfil"})
            if (segundosPorVuelta.count(n))
                std::printf("%-14s %9.1f us   = %6.2f x one write+fsync of the same bytes (%.1f us)\n", n,
                            segundosPorVuelta[n] * 1e6, segundosPorVuelta[n] / piso, piso * 1e6);
    }
    std::error_code ec;
    std::filesystem::remove_all(carpeta(), ec);
    return 0;
}
