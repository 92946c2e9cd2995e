#pragma once
// A pop-up throw: the body beside it is thrown up and a little to one side when it appears.
// The side comes from a generator of its own, as particles' scatter does, so debris thrown
// in a race never moves the race's seeded draws.
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

#include <cstdint>

class efectoParabolaDropPandel : public Component {
public:
    RigidBody* cuerpo = nullptr;

    void awake() override;
    // The sideways part of the next throw: a whole number from -2 to 1.
    static int ladoAlAzar();

private:
    static inline uint32_t semilla_ = 0x2545F491u;
};
