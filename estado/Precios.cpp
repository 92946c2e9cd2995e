#include "estado/Precios.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPrecios& nlohmann_json_t){
    VOLCAR_CAMPOS(carro, pintura, rin, apuestaPique, parachoques, nitro, reparacion, materialp, carga, mejora,
                  mejoraPerfil, costoReparar, costoPintura)}

std::optional<int> EstadoPrecios::precioCarro(int idCarro) const {
    if (idCarro < 0 || idCarro >= static_cast<int>(carro.size())) return std::nullopt;
    return carro[static_cast<std::size_t>(idCarro)];
}

bool registrarPrecios() {
    return registrarBloque("precios", precios);
}
