#pragma once
// The catalogue a track's mount points build from, keyed by numeric id.
#include "platform/core/Component.h"
#include "prototype/itemSpawn.h"

#include <vector>

class contenedorDeObjetos : public Component {
public:
    std::vector<itemSpawn> objetos;

    // The first entry whose v_id is `id`, or nullptr.
    const itemSpawn* buscarPorID(int id) const;
};
