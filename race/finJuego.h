#pragma once
// The development end panel: a full-screen immediate-mode panel with the labels below and
// three buttons, drawn anew every frame. It keeps no state.
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

class finJuego : public ImmediatePanel {
public:
    static const std::vector<std::string>& etiquetas();
    static const std::vector<std::string>& botones();

    void Salir();
    // Both lead to the test track.
    void Repetir();
    void Continuar();

    void onGui() override;

    static void expose(Operations<finJuego>& ops) {
        ops.add("Salir", &finJuego::Salir)
            .add("Repetir", &finJuego::Repetir)
            .add("Continuar", &finJuego::Continuar);
    }
};
