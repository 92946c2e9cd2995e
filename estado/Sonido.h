#pragma once
// The sound settings of the run: the master volume and which channels are on. Every
// settings panel shows and changes these, and they are kept in the preference store.
#include <nlohmann/json_fwd.hpp>

struct EstadoSonido {
    // manejadorAudioMixer
    float volumen = 0.8f;
    // A modoAudioMixer number.
    int modo = 0;
    // Read from the store already this run.
    bool leido = false;
};

inline EstadoSonido ajustesSonido;

void to_json(nlohmann::json& j, const EstadoSonido& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarSonido();
inline const bool registradoSonido = registrarSonido();
