#include "components/controlMultiplexer.h"

#include "platform/services/Log.h"

void controlMultiplexer::awake() {
    switch (v_controlActual) {
    case 0:
        activarAcelerometro();
        break;
    case 1:
    case 3:
        activarBotones();
        break;
    case 2:
        activarArrastrar();
        break;
    default:
        Log::warn("controles", "controlMultiplexer: v_controlActual " + std::to_string(v_controlActual) +
                                   " is no layout (0 tilt, 1 buttons, 2 drag); none shown");
        break;
    }
}

void controlMultiplexer::poner(const Template& plantilla, int control, const char* nombre) {
    if (GameObject* actual = controlAcual.get()) destroy(actual);
    controlAcual = nullptr;
    if (!plantilla) {
        Log::warn("controles", std::string("controlMultiplexer: no '") + nombre + "' layout; none shown");
        return;
    }
    controlAcual = instantiate(plantilla, Vec3{}, Vec3{});
    v_controlActual = control;
}
