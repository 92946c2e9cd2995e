#pragma once
// The player's profile: everything owned and achieved, the skills' values, the mechanics.
// Saved key by key in the preference store by PerfilJugador; juegoActivo is never saved.
#include <nlohmann/json_fwd.hpp>

#include "estado/registroCarro.h"
#include "estado/registroItem.h"
#include "estado/registroNivel.h"

#include <climits>
#include <span>
#include <string>
#include <variant>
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
    // What the credits pay for: every screen that sells takes credits that reach the price.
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

// One value of the profile that a save writes under its own key of the preference store; the
// save, the load, `carril prefs set` and --dump-state all read it from here.
struct ValorGuardado {
    // What a load gives the field when the store has no row under the key.
    enum class SiFalta {
        Creado, // the value a new profile has
        Cero,   // 0, whatever a new profile has
        Queda,  // the value the field already has
        Ahora,  // the current UTC time, as text
    };
    const char* clave;  // as stored files have it
    const char* nombre; // the field's own name, as --dump-state shows it
    std::variant<int EstadoPerfil::*, float EstadoPerfil::*, std::string EstadoPerfil::*> campo;
    // Numbers only: a new profile's value, which a stored value of another type or outside
    // [minimo, maximo] also reads as.
    double creado = 0;
    double minimo = INT_MIN;
    double maximo = INT_MAX;
    SiFalta siFalta = SiFalta::Creado;
    // Whole numbers only: a stored whole number outside [minimo, maximo] is damage brought to
    // the nearer end, not a new start.
    bool acotar = false;
    // Text only: how a new profile makes its value; a stored value that is not text reads as
    // the missing one.
    std::string (*nuevo)() = nullptr;

    // The store type the save writes: "int", "float" or "string".
    const char* tipo() const {
        static constexpr const char* tipos[] = {"int", "float", "string"};
        return tipos[campo.index()];
    }
};

// Every saved value, in the order a save writes them (defined beside the save, in PerfilJugador.cpp).
std::span<const ValorGuardado> valoresGuardados();

void to_json(nlohmann::json& j, const EstadoPerfil& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarPerfil();
inline const bool registradoPerfil = registrarPerfil();
