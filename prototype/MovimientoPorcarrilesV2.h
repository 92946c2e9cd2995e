#pragma once
// The prototype's car: it holds and changes lanes with the main car's rules, speeds itself
// up, and, unlike the race's car, drives itself forward over the track.
#include "platform/core/Component.h"

#include <array>

class MovimientoPorcarrilesV2 : public Component {
public:
    float aceleracion = 2;
    float velocidadMaxima = 100;
    float velocidad = 0;
    // Target lane, 0 to 3.
    int miCarril = 0;
    float manejo = 1;
    float ultimaAceleracion = 0;
    std::array<float, 4> carril{3.5f, 1.45f, -1.45f, -3.5f};
    // The race's own controller when the model carries one (scene data); switched off at start.
    Component* carroOld = nullptr;

    void moverDerecha();
    void moverIzquierda();
    // Right (S, D, right arrow) first, then left (W, A, left arrow).
    void moverCarro();
    // Metres forward in a frame of `dt` seconds at own speed `velocidad`.
    static float avance(float velocidad, float dt) { return (velocidad + 2) * dt * 8; }

    void start() override;
    void update() override;

    static void expose(Operations<MovimientoPorcarrilesV2>& ops) {
        ops.add("moverDerecha", &MovimientoPorcarrilesV2::moverDerecha)
            .add("moverIzquierda", &MovimientoPorcarrilesV2::moverIzquierda)
            .add("moverCarro", &MovimientoPorcarrilesV2::moverCarro);
    }
};
