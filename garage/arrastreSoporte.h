#pragma once
// Turns the garage stand by dragging: the pointer going down away from the interface
// starts a drag, and every move while it is held is one drag step of the browser. All the
// pointer reading of the stand is here.
#include "platform/core/Component.h"

class arrastreSoporte : public Component {
public:
    void update() override;

private:
    bool arrastrando_ = false;
    Vec2 ultima_{};
};
