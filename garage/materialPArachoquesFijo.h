#pragma once
// The finish of the reinforced bumper: the selected car's finish 1..6 (3 in quick play),
// given to whichever bumper model is mounted. Outside a race it follows the car every
// frame, so a garage preview shows at once; in a race it keeps the finish it started with.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <array>

class materialPArachoquesFijo : public Component {
public:
    // The six finishes, by number 1..6.
    std::array<Color, 6> materiales{{{1, 1, 1, 1},
                                     {0.35f, 0.35f, 0.38f, 1},
                                     {1, 1, 1.1f, 1},
                                     {1, 0.8f, 0.3f, 1},
                                     {1, 0.3f, 0.25f, 1},
                                     {0.35f, 0.55f, 1, 1}}};
    int materialParachoquesActual = 0;

    void start() override { cambiarMaterial(); }
    void update() override;
    void cambiarMaterial();
    void subirMaterial() {}
    void bajarMaterial() {}
};
