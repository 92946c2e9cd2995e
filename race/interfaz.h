#pragma once
// Button actions of the race screen that need no menus: pause and continue without the
// pause menu, leaving the race, and the power-up slots.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class interfaz : public Component {
public:
    void activarPausa();
    void continuar();
    // Reloads the screen named by variablesGolbales::nivelActual.
    void repetirNivel();
    void salir();
    void garaje();
    void activarPoder(int posicion);

    static void expose(Operations<interfaz>& ops) {
        ops.add("activarPausa", &interfaz::activarPausa)
            .add("continuar", &interfaz::continuar)
            .add("repetirNivel", &interfaz::repetirNivel)
            .add("salir", &interfaz::salir)
            .add("garaje", &interfaz::garaje)
            .add(mensajes::activarPoder, &interfaz::activarPoder);
    }
};
