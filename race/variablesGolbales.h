#pragma once
// Process-wide state that survives every screen change: the game mode, the screen-state
// word, garage and transport scratch values and the tables several subsystems share.
// Everything is static and read and written directly.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class variablesGolbales : public Component {
public:
    void start() override { iniciar(); }

    static std::vector<float> carril;
    static std::vector<float> nitro;
    static std::vector<float> parachoque;
    static std::vector<float> reparacion;
    static std::vector<int> carrilDisponible;
    static std::vector<int> transporteDistanciaBase;
    static std::string estado;
    static std::string nivelActual;
    static std::vector<std::string> nombreOponentePique;
    static bool juegoCargado;
    static bool puedeComprar;
    static std::vector<Color> colorPintura;
    static int modoJuego;
    static int costoEquipar;
    static int nivelActualId;
    static int limiteIdiomas;
    static int segundosDesdeLaUltimaReparacion;
    static float tiempoEntreTrasporte;

    // The start routine of the component: rebuilds the tables and resets the scratch values.
    static void iniciar();
    static void definirNitro();
    static void definirParachoques();
    static void definirReparacion();
    static void definirNombreOponentePique();
    static void definirDistanciaTrasporte();
    void mascara() {}

    // Bumper ids run 0..8 but the absorption table has 8 entries; lookups go through here.
    static float absorcionParachoque(int idParachoques);
    // Every static by its name, for --dump-state.
    static nlohmann::json volcarEstado();
    // Back to the values of a fresh process (tests).
    static void restablecer();
};
