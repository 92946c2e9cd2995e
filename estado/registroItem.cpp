#include "estado/registroItem.h"

#include "estado/Bloque.h"

void to_json(nlohmann::json& nlohmann_json_j, const registroItem& nlohmann_json_t) {
    VOLCAR_CAMPOS(nivel, bloqueado)
}
