#pragma once
// Removes its object once the world has carried it far enough behind the player's car (or,
// for traffic faster than the player, far enough ahead), so a long run does not pile up
// road pieces, traffic and pickups. The car sits near x = 0 and the world moves along -x.
#include "platform/core/Component.h"

class DestruirDetras : public Component {
public:
    // World x below which the object is gone for good (metres; the car is near 0).
    float limiteDetras = -120;
    // World x beyond which an object that pulled away is never met again.
    float limiteDelante = 1500;
    // A car flung off the road keeps falling (and, spinning, no longer rides back along -x):
    // below this height it is never met again either.
    float limiteAbajo = -20;
    // Late in an arcade run traffic drives about as fast as the player, so a passed car can
    // hang just behind the camera for good; one that stays behind the car this long goes.
    float limiteTrasCoche = -8;
    float segundosDetrasMaximos = 3;

private:
    float segundosDetras = 0;

public:
    void lateUpdate() override;
};
