#pragma once
// A race touch button by its mode: the lane halves and the power-up slots. The button named
// for the right moves with the director's moverIzquierda and the left one with moverDerecha,
// as the race director's own names are the other way round.
#include "platform/core/Component.h"

#include <string>

class juego;

class botonSimple : public Component {
public:
    std::string modoBoton;
    juego* juegoAcual = nullptr;
    // The drag race director's object (scene data); its "activarPoder" is sent by name.
    ObjectRef juego400;

    void awake() override;
    void alTocar();

    static void expose(Operations<botonSimple>& ops) { ops.add("alTocar", &botonSimple::alTocar); }
};
