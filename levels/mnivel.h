#pragma once
// The level-selection screen: the level buttons choose a level (its texts show at once),
// the start button opens the screen the level is raced on.
#include "levels/Nivel.h"
#include "platform/core/Component.h"

#include <string>

class mnivel : public Component {
public:
    int nivelSeleccionado = 0;
    int zonaSelecionada = 1;
    Nivel n;

    // Only levels of the catalogue can be chosen; any other id writes one log line and
    // leaves the chosen level as it was.
    void setNivel(int nivel);
    void IniciarJuego();
    void atras();

    // Choosing a level exactly as the screen does (a fresh screen, then its level
    // button), without a scene. False when the id is not in the catalogue.
    static bool elegirNivel(int id);
    // The screen IniciarJuego opens for a level id ("" when it opens none).
    static std::string escenaParaIniciar(int id);

    static void expose(Operations<mnivel>& ops) {
        ops.add("setNivel", &mnivel::setNivel)
            .add("IniciarJuego", &mnivel::IniciarJuego)
            .add("atras", &mnivel::atras);
    }

private:
    bool elegir(int nivel);
};
