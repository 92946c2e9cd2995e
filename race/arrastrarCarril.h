#pragma once
// The drag layout of the lane race: a finger dragged left or right beside the buttons changes
// lane once per swipe, however far it goes.
#include "platform/core/Component.h"
#include "platform/input/Input.h"

#include <vector>

class arrastrarCarril : public Component {
public:
    // Window pixels sideways before a swipe counts.
    float distanciaMinima = 60;

    void update() override;

private:
    // Fingers that went down beside the buttons, and those of them that changed lane
    // already, until they lift.
    std::vector<PointerId> propios_;
    std::vector<PointerId> usados_;
};
