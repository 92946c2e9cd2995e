#pragma once
// A catalogue of mountable models keyed by text id (the car rims).
#include "components/ItemSpawnV2.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class ContenedorObjetosV2 : public Component {
public:
    std::vector<ItemSpawnV2> objetos;

    // The first entry whose Id is `id`, or nullptr.
    const ItemSpawnV2* BuscarID(const std::string& id) const;
};
