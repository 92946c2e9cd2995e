#include "estado/Global.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoGlobal& nlohmann_json_t) {
    VOLCAR_CAMPOS(carril, nitro, parachoque, reparacion, carrilDisponible, transporteDistanciaBase, estado,
                  nivelActual, nombreOponentePique, juegoCargado, puedeComprar, colorPintura, modoJuego,
                  costoEquipar, nivelActualId, limiteIdiomas, segundosDesdeLaUltimaReparacion,
                  tiempoEntreTrasporte)
}

bool registrarGlobal() {
    return registrarBloque("global", global);
}
