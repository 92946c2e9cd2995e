#pragma once
// Plays the animation beside it while the player is inside its trigger.
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

class sensorAnimacionRandom : public Component {
public:
    bool v_desActivarAlSalir = true;
    Animation* v_animation = nullptr;

    void awake() override {
        if (!v_animation) v_animation = getComponent<Animation>();
    }
    void onTriggerEnter(Collider& otro) override {
        if (v_animation && otro.compareTag("Player")) v_animation->play();
    }
    void onTriggerExit(Collider& otro) override {
        if (v_animation && otro.compareTag("Player")) v_animation->stop();
    }
};
