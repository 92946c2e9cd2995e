#pragma once
// A trigger inside a segment: when the player drives through it, the segment asks for the
// next one to be built, or for itself to be removed.
#include "platform/core/Component.h"

class BoxCollider;

class sensorCreaDestruye : public Component {
public:
    enum class modo { crear = 0, destruir = 1 };
    modo v_modo = modo::destruir;
    bool v_soloUnaVez = false;
    BoxCollider* v_collider = nullptr;

    void awake() override;
    void onTriggerEnter(Collider& otro) override;
};
