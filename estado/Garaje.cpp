#include "estado/Garaje.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoGaraje& nlohmann_json_t) {
    VOLCAR_CAMPOS(listaIdCArros, actual, mensajeCompra, mensajeAyuda, modoActual, MensajeConfirma, limiteDeTiempo, tiempo, colorFijo, rinFijo, reparacionFijo, nitroFijo, parachoquesFijo, materialParacFijo, idCarroFijo, tipoPendiente, menuReparacionVisible, cambiarRin, totalRuedas, cambiarParachoques)
}

bool registrarGaraje() {
    return registrarBloque("garaje", garaje);
}
