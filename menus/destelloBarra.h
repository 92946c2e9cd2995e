#pragma once
// A bar that flashes when its figure drops (the car's life on a hit): an overlay over the
// bar lights up and fades, and the box shakes for a moment.
#include "platform/core/Component.h"

#include <functional>

class Image;

class destelloBarra : public Component {
public:
    std::function<float()> leer;
    // The overlay that lights up; its colour's alpha is driven here.
    Image* destello = nullptr;
    float duracion = 0.5f;

    void start() override;
    void lateUpdate() override;
    // 0 at rest, 1 at the moment of the hit.
    float intensidad() const { return intensidad_; }

private:
    float ultimo_ = 0;
    float intensidad_ = 0;
    float edad_ = 0;
    Vec2 posicion_{};
};
