#pragma once
// What every screen shares: the game mode, the screen-state word and the tables several
// subsystems read (lanes, power-up strengths, paints, transport distances, drag opponents).
// The tables are empty until variablesGolbales::iniciar builds them.
#include <nlohmann/json_fwd.hpp>

#include "estado/ModoJuego.h"
#include "platform/core/Color.h"

#include <string>
#include <vector>

struct EstadoGlobal {
    // variablesGolbales
    std::vector<float> carril;
    std::vector<float> nitro;
    std::vector<float> parachoque;
    std::vector<float> reparacion;
    std::vector<int> carrilDisponible;
    std::vector<int> transporteDistanciaBase;
    std::string estado;
    std::string nivelActual = "arcade";
    std::vector<std::string> nombreOponentePique;
    bool juegoCargado = false;
    bool puedeComprar = false;
    std::vector<Color> colorPintura;
    ModoJuego modoJuego = ModoJuego::JuegoRapido;
    int costoEquipar = 0;
    int nivelActualId = 0;
    int limiteIdiomas = 5;
    int segundosDesdeLaUltimaReparacion = 0;
    float tiempoEntreTrasporte = 0;
};

inline EstadoGlobal global;

void to_json(nlohmann::json& j, const EstadoGlobal& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarGlobal();
inline const bool registradoGlobal = registrarGlobal();
