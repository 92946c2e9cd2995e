#pragma once
// A pickup pulled to the player: once the player enters its trigger, the base flies toward
// the player, a little each physics step, and shrinks as it goes.
#include "platform/core/Component.h"

class efectoMagnetico : public Component {
public:
    // What moves (the object itself when the scene gives nothing).
    Transform* objetoBase = nullptr;
    bool bloquearMovimientoEnY = true;
    bool activo = false;
    ObjectRef duenno;
    Vec3 escala{1, 1, 1};

    void awake() override;
    void onTriggerEnter(Collider& otro) override;
    void fixedUpdate() override;
};
