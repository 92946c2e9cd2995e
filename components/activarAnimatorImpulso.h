#pragma once
// On a trigger pulse the animator beside it plays "UnaVez", or, when constant, is held in
// state 2 through its "estado" parameter.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

class activarAnimatorImpulso : public Component {
public:
    bool constante = false;
    Animator* animator = nullptr;

    void awake() override {
        if (!animator) animator = getComponent<Animator>();
    }
    void sensorImpulso() {
        if (!animator) return;
        if (constante)
            animator->setInteger("estado", 2);
        else
            animator->play("UnaVez");
    }

    static void expose(Operations<activarAnimatorImpulso>& ops) {
        ops.add(mensajes::sensorImpulso, &activarAnimatorImpulso::sensorImpulso);
    }
};
