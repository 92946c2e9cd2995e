// Cold start: from starting `carril` to its first frame of the first screen, in a window
// offscreen, timed as whole processes (`carril --frames 1`: start, first frame, exit).
//
// The reference, run in turn with it (A B A B ...), is the engine's bare window: this
// program again with --bare-window, which opens the same offscreen window and GL context,
// presents one empty frame and exits. What carril takes beyond it is the game's own start
// (texts, tables, the profile, the first screen). Aim: 120 ms or less.
//
//     arranque_bench [RUNS [CARRIL]]     (10 runs of each; CARRIL: another build to time)
#include "bench/ejecutar.h"
#include "platform/backends/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"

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
    Log::setEcho(false);
    WindowOptions o;
    o.offscreen = true;
    o.vsync = false;
    o.fixedFrameTime = 1.0f / 60;
    std::string error;
    auto w = SdlBackend::create(o, error);
    if (!w) {
        std::fprintf(stderr, "arranque_bench: %s\n", error.c_str());
        return 1;
    }
    Engine::setBackend(std::move(w));
    Engine::step();
    Engine::reset();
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
    std::printf("%-34s %7.1fms %7.1fms %7.1fms\n", "bare window, one empty frame", sb.min, sb.median, sb.max);
    std::printf("%-34s %8.2fx %8.2fx %8.2fx\n", "carril / bare window", sr.min, sr.median, sr.max);
    std::printf("aim: carril <= 120 ms\n");
    return 0;
}
