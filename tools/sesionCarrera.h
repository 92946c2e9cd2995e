#pragma once
// Starting a race the way a player reaches it and running it to its end, without a person:
// used by the headless runner, the whole-race tests and the benchmarks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // The run stopped because the caller's condition held.
    bool detenida = false;
};

class sesionCarrera {
public:
    // Brings up the profile on the first screen, sets the mode (by its number, as --mode gives
    // it), chooses the level (if any) and opens the race screen. False (with `error`) when the
    // scene, mode or level does not exist.
    static bool preparar(const std::string& escena, std::optional<int> modo, std::optional<int> nivel,
                         std::string& error);
    // Runs frames until the race has ended and been evaluated, or a limit is reached
    // (seconds of real game-clock time, pauses included; frames), or `parar` holds after a
    // frame. Limits <= 0 mean none.
    static ResultadoCarrera correr(float maxSegundos, long long maxFrames, std::function<bool()> parar = {});
    // The race as it stands now, without running a frame.
    static ResultadoCarrera resultado();

    // Named moments of a race, to stop at (a screenshot of it): "end" (the race is over and
    // its result shows), "hit" (the car has just lost life), "power-up" (one has just been
    // used) and "pause" (the pause menu is open). Each call gives a fresh watcher; empty for an unknown name.
    static std::function<bool()> momento(const std::string& nombre);
    // Real seconds "end" and "pause" wait, so the panel they open has finished fading in.
    static constexpr float asentar = 0.5f;
    static const std::vector<std::string>& momentos();
    static std::string resumen(const ResultadoCarrera& r);

private:
    static inline int creditoInicial = 0;
};
