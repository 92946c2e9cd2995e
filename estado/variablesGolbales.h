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
};
