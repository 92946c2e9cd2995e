#include "estado/Prototipo.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoPrototipo& nlohmann_json_t) {
    VOLCAR_CAMPOS(segmentos, recorrido, tiempo, reinicios, terminado, origen)
}

bool registrarPrototipo() {
    return registrarBloque("prototipo", prototipo);
}
