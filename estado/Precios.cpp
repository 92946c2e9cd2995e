#include "estado/Precios.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPrecios& nlohmann_json_t) {
    VOLCAR_CAMPOS(carro, pintura, rin, apuestaPique, parachoques, nitro, reparacion, materialp, carga, mejora, mejoraPerfil, costoReparar, costoPintura)
}

bool registrarPrecios() {
    return registrarBloque("precios", precios);
}
