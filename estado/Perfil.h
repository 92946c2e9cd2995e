#pragma once
// The player's profile: everything owned and achieved, the skills' values, the mechanics.
// Saved key by key in the preference store by PerfilJugador; juegoActivo is never saved.
#include <nlohmann/json_fwd.hpp>

#include "estado/registroCarro.h"
#include "estado/registroItem.h"
#include "estado/registroNivel.h"

#include <string>
#include <vector>

struct EstadoPerfil {
    // mejoraPerfil
    // 2 while the skill message is requested; the menu manager shows it and clears it.
    int mensajeMejora = 0;
    // iconoMejora
    // The skill last selected; -1 until one is.
    int idIcono = -1;
    // cargaVisible
    // The cargo kind of the chosen contract.
    int idCarga = 0;
    // PerfilJugador
    int modeloCarro = 0;
    int colorCarroActual = 0;
    std::vector<registroCarro> MiCarro;
    std::vector<registroNivel> MiNivel;
    std::vector<registroItem> MiParaChoques;
    std::vector<registroItem> MiNitro;
    std::vector<registroItem> miColor;
    std::vector<registroItem> miRin;
    std::vector<registroItem> mejoraPerfil;
    std::vector<registroItem> MiReparacion;
    int limiteDeCarros = 60;
    int limiteCarrosDesbloqueados = 21;
    int limiteDeColores = 20;
    int limiteDeRines = 20;
    int credito = 0;
    // What the credits pay for. The garage sells a car, an item or an item's upgrade only
    // to credits strictly above its price; every other price (a repair, a bet, a car or
    // skill upgrade) is paid by credits that reach it.
    bool sobraPara(int precio) const { return credito > precio; }
    bool alcanzaPara(int precio) const { return credito >= precio; }
    int nivelPerfil = 0;
    float porcentajeNivel = 0;
    bool juegoActivo = false;
    int maximoPoderes = 0;
    float aceleracionCuenta = 0;
    int vidaCuenta = 0;
    float reparacionRapida = 0;
    float presicionManejo = -0.3f;
    float limiteReparacionRapida = 3;
    int miIdioma = 1;
    std::string fechaUltimaReparacion;
    std::string fechaUltimoTransporte;
    int velocidadMecanido = 30;
    int numeroMecanicos = 1;
    std::string supersonicID;
    float tMaximoParachoques = 5;
    float tMaximoNitro = 3;
    float tMaximoReparar = 0;
    int transporte1 = 0;
    int transporte2 = 0;
    int transporte3 = 0;
};

inline EstadoPerfil perfil;

void to_json(nlohmann::json& j, const EstadoPerfil& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarPerfil();
inline const bool registradoPerfil = registrarPerfil();
