#pragma once
// A car of the menus' backdrop that overtakes the standing one slowly and comes round again
// from behind, so the road looks alive at no cost to the race's traffic rules.
#include "platform/core/Component.h"

class traficoDePaso : public Component {
public:
    // Metres a second along +x, local to the stretch.
    float velocidad = 3;
    float desde = -60, hasta = 90;

    void update() override;
};
