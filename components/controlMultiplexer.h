#pragma once
// Puts one of the three steering layouts into the scene: tilt, on-screen buttons or drag.
#include "platform/core/Component.h"

class controlMultiplexer : public Component {
public:
    Template acelerometro;
    Template botones;
    Template arrastrar;
    Template joistick;
    ObjectRef controlAcual;
    // 0 tilt, 1 buttons, 2 drag (3, an old joystick choice, shows the buttons).
    int v_controlActual = 1;

    void awake() override;
    void activarAcelerometro() { poner(acelerometro, 0, "acelerometro"); }
    void activarBotones() { poner(botones, 1, "botones"); }
    void activarArrastrar() { poner(arrastrar, 2, "arrastrar"); }

    static void expose(Operations<controlMultiplexer>& ops) {
        ops.add("activarAcelerometro", &controlMultiplexer::activarAcelerometro)
            .add("activarBotones", &controlMultiplexer::activarBotones)
            .add("activarArrastrar", &controlMultiplexer::activarArrastrar);
    }

private:
    void poner(const Template& plantilla, int control, const char* nombre);
};
