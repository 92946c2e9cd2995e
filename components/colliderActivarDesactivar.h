#pragma once
// Turns a collider on and off by message.
#include "components/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

class colliderActivarDesactivar : public Component {
public:
    Collider* collider = nullptr;

    void activarCollider() {
        if (collider) collider->enabled = true;
    }
    void desActivarCollider() {
        if (collider) collider->enabled = false;
    }

    static void expose(Operations<colliderActivarDesactivar>& ops) {
        ops.add(mensajes::activarCollider, &colliderActivarDesactivar::activarCollider)
            .add(mensajes::desActivarCollider, &colliderActivarDesactivar::desActivarCollider);
    }
};
