#pragma once
// The front axle: turns with the car while the car's yaw is a steering angle, and holds
// its last angle when the car is spun round by a hit.
#include "platform/core/Component.h"

class carro;

class trenDelantero : public Component {
public:
    carro* c = nullptr;

    void start() override;
    void update() override;
};
