#pragma once
// The saved record of one item: bumpers, nitro kits and repair kits use the level, paints,
// rims and skills only the lock.
#include <nlohmann/json_fwd.hpp>

struct registroItem {
    int nivel = 0;
    bool bloqueado = true;
};

void to_json(nlohmann::json& j, const registroItem& registro);
