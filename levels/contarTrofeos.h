#pragma once
// The trophy count of a level button.
#include "platform/core/Component.h"

class Label;

class contarTrofeos : public Component {
public:
    Label* texto = nullptr;
    int nivel = 0;
    int numeroTofeosNivel = 0;

    void awake() override;
    void actualizarNumeroTrofeos();

    // Trophies of a level's record: flags at exactly 1 (0 for an id with no record).
    static int contar(int nivel);
};
