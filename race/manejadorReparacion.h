#pragma once
// Mounts the effect of the car's repair kit, again whenever the garage asks for it, and
// lets it sparkle only while a repair runs.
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

private:
    // The kit's sparkles follow the repair: on while it runs, off otherwise.
    void seguirReparacion();
    bool reparando_ = false;

    static void expose(Operations<manejadorReparacion>& ops) {
        ops.add("cambiarReparacion", &manejadorReparacion::cambiarReparacion);
    }
};
