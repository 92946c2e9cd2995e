#pragma once
// Turns the garage stand by dragging: a pointer going down away from the interface starts a
// drag, and every move of that pointer while it is held is one drag step of the browser.
// Other fingers meanwhile change nothing. All the pointer reading of the stand is here.
#include "platform/core/Component.h"
#include "platform/input/Input.h"

#include <optional>

class arrastreSoporte : public Component {
public:
    void update() override;

private:
    std::optional<PointerId> dedo_;
    Vec2 ultima_{};
};
