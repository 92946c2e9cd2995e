#pragma once
// The transport contract being offered or delivered: pay, distance, cargo and its health.
#include <nlohmann/json_fwd.hpp>

#include <string>

struct EstadoTransporte {
    // trasporte
    float pagoTeorico = 0;
    float costoReal = 0;
    int distanciaTransporte = 0;
    // Cargo health at the start of the delivery and what is left of it; every hit taken
    // without the reinforced bumper lowers what is left.
    float vidaTrasporte = 0;
    float vidaActualTrasporte = 0;
    // Boxes counted and the car's capacity, "n/c".
    std::string cargaUsada;
    // Boxes shown on the car.
    int numeroDeCajas = 0;
    // The delivery's metres its crashes have already paid for: the distance outlives a
    // repair's reload, and each crash pays only for what came after the last payment.
    float recorridoPagado = 0;
};

inline EstadoTransporte transporte;

void to_json(nlohmann::json& j, const EstadoTransporte& bloque);

// Reset and --dump-state entry, made by the first file that includes this header.
bool registrarTransporte();
inline const bool registradoTransporte = registrarTransporte();
