#pragma once
// A fill bar that shows one value of the race, the car or the profile, chosen by the
// screen through `modoBarra`.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <string>

class Image;

class barraDinamica : public Component {
public:
    std::string modoBarra;
    // Last fill shown, and the value it came from.
    float scala = 0;
    float actual = 0;
    Image* imagen = nullptr;

    void start() override;
    void update() override;

    // Colour of a life bar at a fraction of full life.
    static Color colorVida(float fraccion);
};
