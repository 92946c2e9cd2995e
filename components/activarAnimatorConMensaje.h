#pragma once
// "activar" plays a named state of the first animator on the object or below it.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

#include <string>

class activarAnimatorConMensaje : public Component {
public:
    std::string NombreAnimacion;
    Animator* animator = nullptr;

    void awake() override {
        if (!animator) animator = getComponentInChildren<Animator>();
    }
    void activar() {
        if (animator) animator->play(NombreAnimacion);
    }

    static void expose(Operations<activarAnimatorConMensaje>& ops) {
        ops.add(mensajes::activar, &activarAnimatorConMensaje::activar);
    }
};
