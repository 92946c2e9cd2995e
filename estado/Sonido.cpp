#include "estado/Sonido.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoSonido& nlohmann_json_t) {
    VOLCAR_CAMPOS(volumen, modo, leido)
}

bool registrarSonido() {
    return registrarBloque("sonido", ajustesSonido);
}
