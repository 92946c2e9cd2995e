#pragma once
// Starting a race the way a player reaches it and running it to its end, without a person:
// used by the headless runner, the whole-race tests and the benchmarks.
#include <optional>
#include <string>

struct ResultadoCarrera {
    std::string final; // "crash", "finish" or "none" (stopped by a limit)
    float tiempo = 0;
    float recorrido = 0;
    int toques = 0;
    int poderes = 0;
    int monedas = 0;
    int puntos = 0;
    int creditosGanados = 0;
    long long frames = 0;
};

class sesionCarrera {
public:
    // Brings up the profile on the first screen, sets the mode, chooses the level (if any)
    // and opens the race screen. False (with `error`) when the scene or level does not exist.
    static bool preparar(const std::string& escena, std::optional<int> modo, std::optional<int> nivel,
                         std::string& error);
    // Runs frames until the race has ended and been evaluated, or a limit is reached
    // (game seconds, frames). Limits <= 0 mean none.
    static ResultadoCarrera correr(float maxSegundos, long long maxFrames);
    static std::string resumen(const ResultadoCarrera& r);

private:
    static inline int creditoInicial = 0;
};
