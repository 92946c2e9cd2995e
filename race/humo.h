#pragma once
// Engine smoke while the director says the car is badly damaged.
#include "platform/core/Component.h"

class ParticleSystem;

class humo : public Component {
public:
    void start() override;
    void update() override;

private:
    ParticleSystem* particulas = nullptr;
};
