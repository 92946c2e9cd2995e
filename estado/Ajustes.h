#pragma once
// The play settings kept in the preference store: how the lane race is steered and whether
// the menus keep full speed. Read once a run, written when the settings panel changes them.
#include <nlohmann/json_fwd.hpp>

struct EstadoAjustes {
    // A controlMultiplexer layout: 0 tilt, 1 buttons, 2 drag.
    int controlCarrera = 1;
    // Menus stay at 60 frames a second even when idle.
    bool menusSuaves = false;
    // Read from the store already this run.
    bool leido = false;
};

inline EstadoAjustes ajustesJuego;

void to_json(nlohmann::json& j, const EstadoAjustes& bloque);

// Reads the settings from the store the first time a run asks.
void leerAjustes();
// Changes one setting and keeps it in the store at once.
void elegirControlCarrera(int control);
void elegirMenusSuaves(bool suaves);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarAjustes();
inline const bool registradoAjustes = registrarAjustes();
