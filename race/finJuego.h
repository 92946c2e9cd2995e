#pragma once
// The development end panel: a full-screen panel with the labels below and three buttons.
// It keeps no state; the panel itself is drawn by whatever immediate-mode UI the build has.
#include "platform/Component.h"

#include <string>
#include <vector>

class finJuego : public Component {
public:
    static const std::vector<std::string>& etiquetas();
    static const std::vector<std::string>& botones();

    void Salir();
    // Both lead to the test track.
    void Repetir();
    void Continuar();

    static void expose(Operations<finJuego>& ops) {
        ops.add("Salir", &finJuego::Salir)
            .add("Repetir", &finJuego::Repetir)
            .add("Continuar", &finJuego::Continuar);
    }
};
