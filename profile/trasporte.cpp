#include "profile/trasporte.h"

#include "platform/core/ProcessState.h"

float trasporte::pagoTeorico = 0;
int trasporte::distanciaTransporte = 0;
float trasporte::vidaTrasporte = 0;
float trasporte::vidaActualTrasporte = 0;

void trasporte::restablecer() {
    pagoTeorico = 0;
    distanciaTransporte = 0;
    vidaTrasporte = 0;
    vidaActualTrasporte = 0;
}

nlohmann::json trasporte::volcarEstado() {
    return {{"pagoTeorico", pagoTeorico},
            {"distanciaTransporte", distanciaTransporte},
            {"vidaTrasporte", vidaTrasporte},
            {"vidaActualTrasporte", vidaActualTrasporte}};
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"trasporte", &trasporte::restablecer, &trasporte::volcarEstado});
} // namespace
