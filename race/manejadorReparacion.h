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

    // Set when the equipped kit changed and the effect must be mounted again.
    static bool nuevoReparacion;

    void start() override;
    void update() override;
    void cambiarReparacion();

    static void expose(Operations<manejadorReparacion>& ops) {
        ops.add("cambiarReparacion", &manejadorReparacion::cambiarReparacion);
    }
    static void restablecer();
};
