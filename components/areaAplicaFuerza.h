#pragma once
// A trigger that pushes the player's body with a steady force while it is inside.
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

class areaAplicaFuerza : public Component {
public:
    Vec3 fuerza{};

    void onTriggerStay(Collider& otro) override {
        if (!otro.compareTag("Player")) return;
        if (RigidBody* cuerpo = otro.attachedRigidbody()) cuerpo->addForce(fuerza, ForceMode::Force);
    }
};
