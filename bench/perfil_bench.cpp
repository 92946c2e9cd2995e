// How long a save and a load of the profile take, each next to the least its kind of work can
// cost: a save against rewriting the same number of bytes in place in a file that already
// has them and waiting for the data to reach the disk (pwrite + fdatasync), a load against
// one bare SELECT of the same rows from the same file.
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "estado/Global.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path carpeta() {
    // Built on the first call and reused after it, so the profile store, the raw file and the
    // final clean-up share one directory. The process id in its name keeps simultaneous runs
    // apart.
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("carril-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

size_t bytesDelPerfil = 0;
std::map<std::string, double> segundosPorVuelta, cpuPorVuelta;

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

// This thread's CPU seconds so far: what a save costs us, apart from the wait for the disk.
double cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class F> void medir(benchmark::State& state, const char* nombre, F&& f) {
    double total = 0, enCpu = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpu();
        f();
        enCpu += cpu() - c0;
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    segundosPorVuelta[nombre] = total / static_cast<double>(state.iterations());
    cpuPorVuelta[nombre] = enCpu / static_cast<double>(state.iterations());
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

void BM_escrituraEnSitio(benchmark::State& state) {
    prepararPerfil();
    const std::string datos(bytesDelPerfil, 'x');
    const auto file = carpeta() / "raw.bin";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (::pwrite(fd, datos.data(), datos.size(), 0) < 0) std::perror("pwrite");
    ::fsync(fd);
    medir(state, "pwrite", [&] {
        if (::pwrite(fd, datos.data(), datos.size(), 0) < 0) std::perror("pwrite");
        ::fdatasync(fd);
    });
    ::close(fd);
}
BENCHMARK(BM_escrituraEnSitio)->Unit(benchmark::kMicrosecond);

// A save and the in-place write taken in turns, so that both meet the same load on a shared
// disk; the medians of the two keep one slow fsync from deciding the figure.
std::vector<double> guardadosEnTurno, escriturasEnTurno;

void BM_guardarYEscribirEnTurnos(benchmark::State& state) {
    prepararPerfil();
    const std::string datos(bytesDelPerfil, 'x');
    const auto file = carpeta() / "turnos.bin";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (::pwrite(fd, datos.data(), datos.size(), 0) < 0) std::perror("pwrite");
    ::fsync(fd);
    int g = 0;
    guardadosEnTurno.clear();
    escriturasEnTurno.clear();
    auto tiempo = [](auto&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        guardadosEnTurno.push_back(tiempo([&] {
            perfil.credito = ++g;
            PerfilJugador::guardarPerfil();
        }));
        escriturasEnTurno.push_back(tiempo([&] {
            if (::pwrite(fd, datos.data(), datos.size(), 0) < 0) std::perror("pwrite");
            ::fdatasync(fd);
        }));
    }
    ::close(fd);
}
BENCHMARK(BM_guardarYEscribirEnTurnos)->Unit(benchmark::kMicrosecond);

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Every row of the profile read through a statement kept ready, as a bare reader would.
void BM_selectDesnudo(benchmark::State& state) {
    prepararPerfil();
    sqlite3* db = nullptr;
    sqlite3_open_v2((carpeta() / Prefs::fileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    std::size_t leidos = 0;
    medir(state, "select", [&] {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 3; ++c) leidos += static_cast<std::size_t>(sqlite3_column_bytes(st, c));
        sqlite3_reset(st);
    });
    benchmark::DoNotOptimize(leidos);
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_selectDesnudo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Prefs::close();
    std::printf("\nprofile: %zu bytes of keys and values\n", bytesDelPerfil);
    const auto fila = [](const char* n, const char* ref, const char* queRef) {
        const double a = segundosPorVuelta[n], b = segundosPorVuelta[ref];
        if (a > 0 && b > 0)
            std::printf("%-14s %9.1f us (%.1f us of CPU)  = %6.2f x %s (%.1f us, %.1f us of CPU)\n", n,
                        a * 1e6, cpuPorVuelta[n] * 1e6, a / b, queRef, b * 1e6, cpuPorVuelta[ref] * 1e6);
    };
    fila("guardarPerfil", "pwrite", "an in-place pwrite + fdatasync of the same bytes");
    fila("cargarPerfil", "select", "a bare SELECT of the same rows");
    const double s = mediana(guardadosEnTurno), w = mediana(escriturasEnTurno);
    if (s > 0 && w > 0)
        std::printf("in turns: guardarPerfil median %.1f us = %6.2f x the in-place write's median %.1f us\n",
                    s * 1e6, s / w, w * 1e6);
    std::error_code ec;
    std::filesystem::remove_all(carpeta(), ec);
    return 0;
}
