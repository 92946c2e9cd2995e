#pragma once
// Starts the particle effect beside it on a trigger pulse: that id's effect, or any with id 0.
#include "components/Mensajes.h"
#include "components/efectoParticulas.h"
#include "platform/core/Component.h"

class activarParticulasConImpulso : public Component {
public:
    int v_id = 0;
    efectoParticulas* efecto = nullptr;

    void awake() override {
        if (!efecto) efecto = getComponent<efectoParticulas>();
    }
    void sensorImpulso() {
        if (!efecto) return;
        if (v_id != 0)
            efecto->activarEfectoId(v_id);
        else
            efecto->activarEfecto();
    }

    static void expose(Operations<activarParticulasConImpulso>& ops) {
        ops.add(mensajes::sensorImpulso, &activarParticulasConImpulso::sensorImpulso);
    }
};
