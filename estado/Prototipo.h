#pragma once
// The running lane-runner prototype: how far the car has driven over the assembled track,
// how often it was sent back to the start, and whether it reached the track's end. The
// prototype's screen writes it; its panel and the built-in driver read it.
#include <nlohmann/json_fwd.hpp>

struct EstadoPrototipo {
    // Segments whose start the car drove into.
    int segmentos = 0;
    // Metres driven forward, restarts included.
    float recorrido = 0;
    // Seconds driven.
    float tiempo = 0;
    int reinicios = 0;
    // The car hit the barrier at the end of the schedule.
    bool terminado = false;
    // How far the world has been shifted back along x to keep the car near the origin.
    double origen = 0;
};

inline EstadoPrototipo prototipo;

void to_json(nlohmann::json& j, const EstadoPrototipo& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarPrototipo();
inline const bool registradoPrototipo = registrarPrototipo();
