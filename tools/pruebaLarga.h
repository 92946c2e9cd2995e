#pragma once
// The long run outside the normal suite: one process plays every level and arcade zone with
// the built-in drivers and opens every screen, in turn, for a number of game minutes, and
// checks that it does not grow: resident memory and the live objects on the first screen
// stay where they were once the first stints have warmed up, and no warning is logged.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ResultadoPruebaLarga {
    float minutos = 0;
    int tramos = 0;
    long rssBaseKb = 0, rssMaxKb = 0, rssFinalKb = 0; // as pruebaLarga::memoriaKb() measures
    std::size_t objetosBase = 0, objetosMin = 0, objetosMax = 0;
    std::vector<std::string> avisos;
    std::vector<std::string> fallos;
    bool bien() const { return fallos.empty(); }
};

class pruebaLarga {
public:
    // The memory watched may grow by this much past the warmed-up figure (allocator slack).
    static constexpr long holguraKb = 12 * 1024;

    // Needs the game's scenes registered, the store open and the log file open at `log`
    // (read back for warnings). `progreso` hears one line a stint.
    static ResultadoPruebaLarga correr(float minutosDeJuego, const std::string& log,
                                       const std::function<void(const std::string&)>& progreso);
    static long rssKb();
    // What the run watches: the resident memory, or under AddressSanitizer, whose quarantine
    // and shadow pages move the resident figure by tens of MB, the heap still allocated.
    static long memoriaKb();
    static const char* queMide();
};
