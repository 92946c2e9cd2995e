#pragma once
// A button that loads a screen by name.
#include "platform/core/Component.h"

#include <string>

class BotonBasico : public Component {
public:
    void cargarScena(const std::string& scena);
    // Phones close the game from the system, not from a button.
    void cerrarJuego() {}

    static void expose(Operations<BotonBasico>& ops) {
        ops.add("cargarScena", &BotonBasico::cargarScena).add("cerrarJuego", &BotonBasico::cerrarJuego);
    }
};
