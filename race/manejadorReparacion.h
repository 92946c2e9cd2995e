#pragma once
// Mounts the effect of the car's repair kit, again whenever the garage asks for it.
#include "platform/core/Component.h"

#include <vector>

class manejadorReparacion : public Component {
public:
    // Effect of each repair kit id.
    std::vector<Template> particulas;
    ObjectRef tmp;
    int reparacionActual = 0;

    void start() override;
    void update() override;
    void cambiarReparacion();

    static void expose(Operations<manejadorReparacion>& ops) {
        ops.add("cambiarReparacion", &manejadorReparacion::cambiarReparacion);
    }
};
