#pragma once
// What a frame of a busy race costs with its picture drawn: the driver races a level with a
// car that cannot break, and after a warm-up (shaders built, meshes uploaded, traffic out)
// each frame is timed from its start until the GPU has finished it. Used by
// `carril --bench-render` and by the render benchmark.
#include <optional>
#include <string>

class SdlBackend;

struct MedicionDibujo {
    static constexpr double presupuestoMs = 1000.0 / 60.0; // a 60 Hz display
    int cuadros = 0;
    double medianaMs = 0, p99Ms = 0;
    // Per frame, on average (0 with no window).
    double llamadas = 0, triangulos = 0;
};

class medicionDibujo {
public:
    // With `ventana` null the same race runs headless: the share of a frame that is the
    // game itself. The engine must have the backend installed and the scenes registered.
    // On the highway's screen unless `escena` names another race screen.
    static std::optional<MedicionDibujo> medir(SdlBackend* ventana, int modo, int nivel, int calentamiento,
                                               int cuadros, std::string& error,
                                               const std::string& escena = "");
    // The same for a menu screen left open, as a player reads it (its live backdrop turning).
    static std::optional<MedicionDibujo> medirPantalla(SdlBackend* ventana, const std::string& escena,
                                                       int calentamiento, int cuadros, std::string& error);
    // One line: the figures beside the budget, as ratios.
    static std::string resumen(const MedicionDibujo& m);
};
