#pragma once
// The menus' live backdrop: the camera circles slowly round a point of the road, low and
// close enough that the car fills the side of the screen the panels leave free.
#include "platform/core/Component.h"

class camaraVitrina : public Component {
public:
    Vec3 centro{};
    float radio = 9;
    float altura = 2.6f;
    // Degrees a second; unscaled, so a paused clock does not stop the backdrop.
    float velocidad = 4;
    float angulo = 200;
    // Where the camera looks, above the centre.
    float mira = 0.8f;
    // How far beside the centre the camera looks, so the centre stands right of the middle.
    float desvio = 0;

    void start() override { colocar(); }
    void lateUpdate() override;
    void colocar();
};
