#include "estado/Carrera.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoCarrera& nlohmann_json_t) {
    VOLCAR_CAMPOS(poderes, poderesPartida, toquesPartida, vida, vidaBase, creditosPartida, velocidadActual, nitro, parachoque, reparacion, velocidadBase, puntosPartida, modoCamara, tiempoParachoques, tiempoNitro, tiempoReparacion, tiempoHumo, tiempo, restanteEstatico, tiempoEfectoChoque, tiempoEfectoNitro, tiempoEfectoRepacion, tiempoEfectoParachoques, recorrido, paraChoquesActivo, nitroActivo, reparacionActivo, humoActivo, finJuego, ObjetivoCompletado, menuResultadoVisible, miCarril, velocidad, nuevoNitro, nuevoReparacion)
}

bool registrarCarrera() {
    return registrarBloque("carrera", carrera);
}
