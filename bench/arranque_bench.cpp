// Cold start: from starting `carril` to its first frame of the first screen on the screen, in a
// window offscreen. Each process writes the steady clock's reading as its first frame is
// presented (`carril --first-frame-mark FILE`), which is what a player waits for; the whole
// process (`--frames 1`: start, first frame, teardown, exit) is timed too, as a second row.
//
// The reference, run in turn with it (A B A B ...), is a bare window: this program again with
// --bare-window MARK, which opens an offscreen SDL window of the same size with a GL 3.3
// context straight through SDL (none of the engine, no shaders), clears it, swaps once,
// writes its mark the same way and exits. What carril takes beyond it is the whole of our own
// start (the backend, the renderer's programs, texts, tables, the profile, the first screen).
// Aim: carril's first frame within 1.4 times the bare window's.
//
//     arranque_bench [RUNS [CARRIL]]     (10 runs of each; CARRIL: another build to time)
#include "bench/ejecutar.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The steady clock's reading now, written the way carril writes its first frame's.
void writeMark(const char* path) {
    if (!path) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(path, std::ios::trunc)
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
}

int bareWindow(const char* mark) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_OPENGL);
    SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
    if (!c) {
        std::fprintf(stderr, "arranque_bench: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(w);
    // Offscreen carril waits for its frame after the swap too.
    glFinish();
    writeMark(mark);
    SDL_GL_DeleteContext(c);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

struct Spread {
    double min, median, max;
};
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// Milliseconds from `inicio` to the reading a run left in `mark`, or a negative number.
double hastaLaMarca(const std::filesystem::path& mark, std::chrono::steady_clock::time_point inicio) {
    std::ifstream f(mark);
    long long ns = 0;
    if (!(f >> ns)) return -1;
    return static_cast<double>(
               ns - std::chrono::duration_cast<std::chrono::nanoseconds>(inicio.time_since_epoch()).count()) /
           1e6;
}

std::string carga() {
    double l[3] = {0, 0, 0};
    if (getloadavg(l, 3) != 3) return "?";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return buf;
}

void fila(const char* nombre, const Spread& s, const char* unidad) {
    if (unidad[0] == 'x')
        std::printf("  %-34s %8.2fx %8.2fx %8.2fx\n", nombre, s.min, s.median, s.max);
    else
        std::printf("  %-34s %7.1fms %7.1fms %7.1fms\n", nombre, s.min, s.median, s.max);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc > 2 ? argv[2] : nullptr);
    int runs = 10;
    if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dir = std::filesystem::temp_directory_path() / ("carril-arranque-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    // A second argument times another build of the game against the same reference.
    const std::string exe = argc > 2 ? argv[2] : CARRIL_EXE;
    const std::filesystem::path markGame = dir / "primer-cuadro-carril",
                                markBare = dir / "primer-cuadro-ventana";
    const std::vector<std::string> game = {exe,          "--frames",           "1",
                                           "--scene",    "MenuPrincipal",      "--data-dir",
                                           dir.string(), "--first-frame-mark", markGame.string()};
    const std::vector<std::string> bare = {self, "--bare-window", markBare.string()};
    // A first run of each fills the disk cache and writes the fresh profile.
    ejecutar(game);
    ejecutar(bare);
    const std::string cargaAntes = carga();
    std::vector<double> a, b, ratio, fa, fb, fratio;
    for (int i = 0; i < runs; ++i) {
        std::error_code ec;
        std::filesystem::remove(markGame, ec);
        std::filesystem::remove(markBare, ec);
        std::chrono::steady_clock::time_point ta, tb;
        const double ga = ejecutar(game, &ta), gb = ejecutar(bare, &tb);
        const double pa = hastaLaMarca(markGame, ta), pb = hastaLaMarca(markBare, tb);
        if (ga < 0 || gb < 0 || pa <= 0 || pb <= 0) {
            std::fprintf(stderr, "arranque_bench: a run failed or presented no frame (%s)\n",
                         ga < 0 || pa <= 0 ? exe.c_str() : "--bare-window");
            std::filesystem::remove_all(dir);
            return 1;
        }
        a.push_back(ga);
        b.push_back(gb);
        ratio.push_back(ga / gb);
        fa.push_back(pa);
        fb.push_back(pb);
        fratio.push_back(pa / pb);
    }
    std::filesystem::remove_all(dir);
    std::printf("cold start, window offscreen, %d pairs in turn    %9s %9s %9s\n", runs, "min", "median",
                "max");
    std::printf("start to first frame presented\n");
    fila("carril, first screen", spread(fa), "ms");
    fila("bare SDL window + GL 3.3, one clear", spread(fb), "ms");
    fila("carril / bare window", spread(fratio), "x");
    std::printf("start to exit (whole process)\n");
    fila("carril, first screen", spread(a), "ms");
    fila("bare SDL window + GL 3.3, one clear", spread(b), "ms");
    fila("carril / bare window", spread(ratio), "x");
    std::printf("load average before %s, after %s\n", cargaAntes.c_str(), carga().c_str());
    std::printf("aim: carril / bare window, start to first frame, <= 1.40x\n");
    return 0;
}
