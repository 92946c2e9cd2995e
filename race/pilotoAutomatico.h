#pragma once
// The built-in driver for headless runs and soak tests. It plays through the same
// controls as a person: lane-change keys and taps on the power-up slots. It looks ahead
// for traffic, for road under each lane and for pickups, and keeps to a lane that is safe.
#include "platform/Component.h"

#include <array>

class pilotoAutomatico : public Component {
public:
    void update() override;

    // Seconds between two lane-change presses, so one change settles before the next.
    float pausaEntreCambios = 0.35f;

private:
    struct Carril {
        float trafico = 1e9f; // distance to the nearest traffic car ahead in this lane
        bool camino = true;   // road under the lane from here to the look-ahead distance
        float premio = 1e9f;  // distance to the nearest pickup ahead in this lane
    };
    std::array<Carril, 4> mirar(float x, float alcance) const;
    void usarPoderes(const std::array<Carril, 4>& carriles, int actual, float alcance);

    float ultimoCambio = -10;
    float ultimoPoder = -10;
};
