#pragma once
// Sparks for the first moments after a front hit the bumper did not take.
#include "platform/core/Component.h"

class ParticleSystem;

class efectoParticulasChoque : public Component {
public:
    void start() override;
    void update() override;

private:
    ParticleSystem* particulas = nullptr;
};
