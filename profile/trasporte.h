#pragma once
#include <nlohmann/json.hpp>

// The delivery contract being prepared or driven. Only what the races read lives here for
// now: the delivery's distance, its pay without cargo damage and the cargo's health.
class trasporte {
public:
    static float pagoTeorico;
    static int distanciaTransporte;
    // Cargo health at the start of the delivery and what is left of it; every hit taken
    // without the reinforced bumper lowers what is left.
    static float vidaTrasporte;
    static float vidaActualTrasporte;

    // Back to the values of a fresh process (tests).
    static void restablecer();
    static nlohmann::json volcarEstado();
};
