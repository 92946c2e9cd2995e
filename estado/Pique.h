#pragma once
// The running drag race: engine speeds, gears, distances, the start countdown and the bet.
// The drag-race director writes it; its pedals, lights and HUD read it.
#include <nlohmann/json_fwd.hpp>

#include <string>

struct EstadoPique {
    // juego400mts
    int idApuesta = 0;
    float nitro = 0;
    float rpmBase = 5000;
    float rpmBaseOponente = 5000;
    float rpmActual = 0;
    float rpmActualOponente = 0;
    float porcentajeTacometro = 0;
    float porcentajeTacometroOponente = 0;
    int velocidadCaja = 0;
    int velocidadCajaOponente = 0;
    float recorridoOponente = 0;
    float velocidadBaseOponente = 0;
    float velocidadActualOponente = 0;
    float distanciaEntreCarros = 0;
    float restanteEstatico = 0;
    float tiempoParaIniciar = 5;
    std::string nombreOponente;
    int puntosPartida = 0;
    bool ApuestaAceptada = false;
    bool acelerando = false;
    bool embrague = false;
    bool automatico = false;
    bool resultadoPique = false;
    // Credits the ending paid (the win's double stake, a wreck's consolation), for the
    // result panel; the stake itself is not counted.
    int premioPique = 0;

    // The countdown is over and the race runs: the start, the gear changes, the red light
    // and the engine's damage all read this one rule, whatever the frame time.
    bool salidaDada() const { return tiempoParaIniciar <= 0; }
};

inline EstadoPique pique;

void to_json(nlohmann::json& j, const EstadoPique& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarPique();
inline const bool registradoPique = registrarPique();
