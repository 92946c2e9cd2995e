#include "estado/Transporte.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoTransporte& nlohmann_json_t) {
    VOLCAR_CAMPOS(pagoTeorico, costoReal, distanciaTransporte, vidaTrasporte, vidaActualTrasporte, cargaUsada,
                  recorridoPagado, numeroDeCajas)
}

bool registrarTransporte() {
    return registrarBloque("transporte", transporte);
}
