#pragma once
// One entry of the track's catalogue: the numeric id a mount point asks for, the model it
// builds and the materials it may be drawn with. A record kept in the catalogue's list.
#include "platform/core/Component.h"
#include "platform/render/Render.h"

#include <vector>

class itemSpawn : public Component {
public:
    int v_id = -1;
    Template objeto;
    std::vector<Material> v_material;

    int materialLength() const;
    // nullptr, with one log line, when `id` is not a material of this entry.
    const Material* materialId(int id) const;
};
