#pragma once
// Keeps an animator playing at a speed of the scene's choosing.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/render/Render.h"

class velocidadAnimatorPersonalizadaPandel : public Component {
public:
    float v_velocidadAnimator = 1;
    Animator* v_animator = nullptr;

    void awake() override {
        if (!v_animator) v_animator = getComponent<Animator>();
        if (!v_animator) v_animator = getComponentInChildren<Animator>();
    }
    void update() override {
        if (v_animator && v_animator->speed != v_velocidadAnimator) v_animator->speed = v_velocidadAnimator;
    }
    void setNuevaVelocidadAnimator(float v) { v_velocidadAnimator = v; }

    static void expose(Operations<velocidadAnimatorPersonalizadaPandel>& ops) {
        ops.add(mensajes::setNuevaVelocidadAnimator,
                &velocidadAnimatorPersonalizadaPandel::setNuevaVelocidadAnimator);
    }
};
