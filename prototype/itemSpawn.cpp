#include "prototype/itemSpawn.h"

#include "platform/services/Log.h"

int itemSpawn::materialLength() const {
    return static_cast<int>(v_material.size());
}

const Material* itemSpawn::materialId(int id) const {
    if (id < 0 || id >= materialLength()) {
        Log::error("prototype", "Material Fuera de rango");
        return nullptr;
    }
    return &v_material[static_cast<size_t>(id)];
}
