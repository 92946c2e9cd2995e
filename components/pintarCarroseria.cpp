#include "components/pintarCarroseria.h"

#include "estado/Global.h"
#include "platform/core/GameObject.h"
#include "platform/render/Render.h"

#include <string>

void pintarCarroseria(GameObject& carroceria, int color) {
    if (color < 0 || static_cast<std::size_t>(color) >= global.colorPintura.size()) return;
    auto* renderer = carroceria.getComponent<MeshRenderer>();
    if (!renderer) return;
    for (Material& m : renderer->materials)
        if (m.name.find("carroseria") != std::string::npos)
            m.setColor("_BaseColor", global.colorPintura[color]);
}
