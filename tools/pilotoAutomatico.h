#pragma once
// The built-in driver for headless runs and soak tests. It plays through the same
// controls as a person: lane-change keys and taps on the power-up slots. It watches the
// road as a player does: traffic and obstacles with the speed each closes in on us, the
// holes in the road ahead and the pickups. Every frame it tries a few short plans (stay,
// or head for another lane now or a moment later), follows the car sideways through each
// one and picks the plan that keeps us off everything longest.
#include "platform/core/Component.h"

#include <array>
#include <vector>

class pilotoAutomatico : public Component {
public:
    void update() override;

    // Seconds a lane press is given to show up in the car's target lane before we press again.
    float esperaTecla = 0.1f;

private:
    // Something in the way, relative to our car: how far ahead its centre is, its lateral
    // position, how fast the gap closes, and the reach of a touch along and across the road.
    struct Amenaza {
        float delante;
        float z;
        float acercamiento;
        float largo;
        float ancho;
        bool caida; // a hole in the road: driving into it ends the race
    };
    struct Premio {
        float delante;
        int carril;
    };
    struct Plan {
        int destino = 0;
        float demora = 0;
        int despues = 0;  // the lane the plan ends in
        float cambio = 0; // when it heads there
        float choque = 0; // seconds to the first touch with traffic or an obstacle
        float caida = 0;  // seconds to the first hole under the car
        float valor = 0;
    };

    struct Lateral {
        float z;      // our position across the road
        float vz;     // and how fast it changes
        float empuje; // the lane keeper's push, per second of pushing
    };

    void mirar(float x, float alcance);
    Plan evaluar(int destino, float demora, int despues, float cambio, const Lateral& lat, int actual) const;
    void usarPoderes(const Plan& mejor, const Plan& quedarse);

    std::vector<Amenaza> amenazas_;
    std::vector<Premio> premios_;
    float ultimaTecla_ = -10;
    int carrilAntesDeTecla_ = -1;
    float ultimoPoder_ = -10;
};
