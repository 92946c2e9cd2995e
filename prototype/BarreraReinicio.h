#pragma once
// Something the player must not hit: touching it sends the car back to the start.
#include "platform/core/Component.h"

class BarreraReinicio : public Component {
public:
    bool v_soloUnaVez = true;
    bool Activo = true;

    void onCollisionEnter(Collision& choque) override;
};
