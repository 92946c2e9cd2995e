// Cold start: from starting `carril` to its first frame of the first screen, in a window
// offscreen, timed as whole processes (`carril --frames 1`: start, first frame, exit).
//
// The reference, run in turn with it (A B A B ...), is a bare window: this program again with
// --bare-window, which opens an offscreen SDL window of the same size with a GL 3.3 context
// straight through SDL (none of the engine, no shaders), clears it, swaps once and exits.
// What carril takes beyond it is the whole of our own start (the backend, the renderer's
// programs, texts, tables, the profile, the first screen). Aim: 1.4 times the bare window.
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
#include <string>
#include <vector>

namespace {

int bareWindow() {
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
    glFinish();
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return bareWindow();
    int runs = 10;
    if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dir = std::filesystem::temp_directory_path() / ("carril-arranque-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    // A second argument times another build of the game against the same reference.
    const std::string exe = argc > 2 ? argv[2] : CARRIL_EXE;
    const std::vector<std::string> game = {exe,          "--frames",  "1", "--scene", "MenuPrincipal",
                                           "--data-dir", dir.string()};
    const std::vector<std::string> bare = {self, "--bare-window"};
    // A first run of each fills the disk cache and writes the fresh profile.
    ejecutar(game);
    ejecutar(bare);
    std::vector<double> a, b, ratio;
    for (int i = 0; i < runs; ++i) {
        const double ga = ejecutar(game), gb = ejecutar(bare);
        if (ga < 0 || gb < 0) {
            std::fprintf(stderr, "arranque_bench: a run failed (%s)\n",
                         ga < 0 ? exe.c_str() : "--bare-window");
            std::filesystem::remove_all(dir);
            return 1;
        }
        a.push_back(ga);
        b.push_back(gb);
        ratio.push_back(ga / gb);
    }
    std::filesystem::remove_all(dir);
    const Spread sa = spread(a), sb = spread(b), sr = spread(ratio);
    std::printf("%-34s %9s %9s %9s\n", "cold start, window offscreen", "min", "median", "max");
    std::printf("%-34s %7.1fms %7.1fms %7.1fms\n", "carril, first frame of first screen", sa.min, sa.median,
                sa.max);
    std::printf("%-34s %7.1fms %7.1fms %7.1fms\n", "bare SDL window + GL 3.3, one clear", sb.min, sb.median,
                sb.max);
    std::printf("%-34s %8.2fx %8.2fx %8.2fx\n", "carril / bare window", sr.min, sr.median, sr.max);
    std::printf("aim: carril / bare window <= 1.40x\n");
    return 0;
}
