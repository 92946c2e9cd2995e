#pragma once
// The built-in driver for headless runs and soak tests. It plays through the same
// controls as a person: lane-change actions and taps on the power-up slots. It watches the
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

    // How far ahead in time the plans look, and how finely we follow the car along them.
    static constexpr float kHorizonte = 5.0f;
    static constexpr float kPaso = 0.05f;
    static constexpr int kMuestras = 100;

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

    // The car followed sideways through one plan, sample by sample. A plan that leaves
    // another one's lane later shares its start, so it begins from a copy and follows on.
    struct Camino {
        std::array<float, kMuestras + 1> z;
        std::array<float, kMuestras + 1> vz;
        int hasta = 0;                   // the last sample followed so far
        float meta = 0;                  // the lane it heads for from then on
        int choque = -1;                 // the sample of the first touch with traffic or an obstacle, or -1
        int caida = -1;                  // the sample of the first hole under the car, or -1
        int quietoDesde = kMuestras + 1; // from this sample on the car stays where it is
    };

    void mirar(float x, float alcance);
    void prepararVentanas();
    // Follows `c` on from sample `desde` towards `meta`, until what is in the way has been
    // met (or has passed) and at least to sample `minimo`; with `premio`, on until a pickup in
    // the lane could no longer count.
    static void empezarDesde(Camino& c, const Camino& origen, int desde);
    // A plan that counts only if it is worth more than `valor`: its path is given up once its
    // first touch leaves it no way to be.
    struct Rival {
        bool activo = false;
        int destino = 0;
        float demora = 0;
        int despues = 0;
        int actual = 0;
        float valor = 0;
    };
    void seguir(Camino& c, int desde, float meta, int minimo, bool premio, const Lateral& lat,
                const Rival& rival) const;
    void quieto(Camino& c, int desde) const;
    Plan valorar(const Camino& c, int destino, float demora, int despues, float cambio, int actual) const;
    float cota(int destino, float demora, int despues, int actual, float choque = kHorizonte) const;
    void usarPoderes(const Plan& mejor, const Plan& quedarse);

    std::vector<Amenaza> amenazas_;
    std::vector<Premio> premios_;
    // Which threats overlap us along the road at each sample: traffic and obstacles, then
    // holes. Built once a frame, so a plan only looks at what is alongside it at each moment.
    // Each as the band across the road it covers, kept beside each other for the plans' checks.
    struct Franja {
        float z;
        float ancho;
    };
    // With the reach of them all across the road, a little wider than any of them: a position
    // outside it meets none of them.
    struct Franjas {
        std::vector<Franja> lista;
        float desde, hasta;
    };
    std::array<Franjas, kMuestras + 1> tocan_;
    std::array<Franjas, kMuestras + 1> hundenEn_;
    // The objects already taken as one kind of thing this frame, which no later kind may take.
    std::vector<const GameObject*> tomados_;
    struct Ventana {
        int desde = 1, hasta = 0; // empty unless desde <= hasta
    };
    std::vector<Ventana> ventanas_;
    int ultimoToque_ = -1;
    int ultimaCaida_ = -1;
    // Reused from frame to frame: the stay plan, the single changes, and one scratch path.
    std::vector<Camino> caminos_;
    Camino prueba_;
    float ultimaTecla_ = -10;
    int carrilAntesDeTecla_ = -1;
    float ultimoPoder_ = -10;
};
