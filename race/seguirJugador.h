#pragma once
#include "platform/core/Component.h"

// Keeps an effect at the player's car.
class seguirJugador : public Component {
public:
    Vec3 desplazamiento{};
    void lateUpdate() override;
};
