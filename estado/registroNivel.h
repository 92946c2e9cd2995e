#pragma once
// The saved record of one level id; the profile keeps 100 of them.
#include <nlohmann/json_fwd.hpp>

struct registroNivel {
    // As the game always did, making a record puts the current level's lane count, direction
    // and pickup spacing back to their defaults.
    registroNivel();

    int caminoID = 0;
    int distancia = 0;
    bool completo = false;
    bool bloqueado = true;
    int mejorLogroMinToques = 0;
    int mejorLogroMaxToques = 99;
    int mejorLogroMinPoderes = 0;
    int mejorLogroMinMonedas = 0;
    int mejorLogroMaxPoderes = 99;
    int mejorDistanciaTotal = 0;
    int logroMinToquesCompleto = 0;
    int logroMaxToquesCompleto = 0;
    int logroMinPoderesCompleto = 0;
    int logroMinMonedasCompleto = 0;
    int logroMaxPoderesCompleto = 0;
    int puntosMaximo = 0;
    int completoObjetivo1 = 0;
    int completoObjetivo2 = 0;
    int desbloqueadaRecompensa1 = 0;
    int desbloqueadaRecompensa2 = 0;
};

void to_json(nlohmann::json& j, const registroNivel& registro);
