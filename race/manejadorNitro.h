#pragma once
// Mounts the exhaust model of the car's nitro kit, again whenever the garage asks for it.
#include "platform/core/Component.h"

class carro;

class manejadorNitro : public Component {
public:
    // Exhaust models of nitro kits 0 to 5.
    Template nitro1, nitro2, nitro3, nitro4, nitro5, nitro6;
    ObjectRef tmp;
    int nitroActual = 0;
    carro* c = nullptr;

    void start() override;
    void update() override;
    void actualizarNitro();

    static void expose(Operations<manejadorNitro>& ops) {
        ops.add("actualizarNitro", &manejadorNitro::actualizarNitro);
    }

private:
    const Template* modelo(int idKit) const;
};
