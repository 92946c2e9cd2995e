#pragma once
// The drag strip under the two cars: the cars stay where they are and the strip, with its
// start and finish lines, slides back by the distance the player has covered.
#include "platform/core/Component.h"

class pistaPiques : public Component {
public:
    // Where the strip sits before the start.
    float origen = 0;

    void awake() override;
    void lateUpdate() override;
};
