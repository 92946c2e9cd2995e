#pragma once
// The screen controller every menu screen carries: its buttons change screen and mode
// through it, and the back key leads to `atras` when no open panel takes it.
#include "estado/ModoJuego.h"
#include "estado/Pantallas.h"
#include "platform/core/Component.h"
#include "platform/ui/BackKey.h"

#include <functional>
#include <string>

class manejadorMenu : public Component, public BackHandler {
public:
    // The screen the back key leads to, or "salir" to quit (scene data).
    std::string atras = pantallas::salir;

    // "juegoRapido" starts quick play in one of the first four zones; "MenuCarro" is
    // ignored in quick play; any other name is loaded as it is.
    void cambiarScena(const std::string& scena);
    void setModoDeJuego(ModoJuego modo);
    bool alPulsarAtras() override;

    // How the running program quits (the window sets it; headless there is nothing to close).
    static inline std::function<void()> alSalir;

    static void expose(Operations<manejadorMenu>& ops) {
        ops.add("cambiarScena", &manejadorMenu::cambiarScena)
            .add("setModoDeJuego", &manejadorMenu::setModoDeJuegoPorNumero);
    }

private:
    // Scene data and input scripts name the mode by its number.
    void setModoDeJuegoPorNumero(int numero);
};
