#include "components/ContenedorObjetosV2.h"

#include "platform/services/Log.h"

const ItemSpawnV2* ContenedorObjetosV2::BuscarID(const std::string& id) const {
    Log::debug("race", "Busco: (" + id + ")");
    for (const ItemSpawnV2& item : objetos) {
        Log::debug("race", "Id: " + item.Id);
        if (item.Id == id) return &item;
    }
    return nullptr;
}
