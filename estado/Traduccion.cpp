#include "estado/Traduccion.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const EstadoTraduccion& nlohmann_json_t) {
    VOLCAR_CAMPOS(idiomaActual, listaPalabrasEnXML)
}

bool registrarTraduccion() {
    return registrarBloque("traduccion", traduccion);
}
