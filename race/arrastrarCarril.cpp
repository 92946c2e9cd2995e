#include "race/arrastrarCarril.h"

#include "estado/Acciones.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

void arrastrarCarril::update() {
    auto tiene = [](const std::vector<PointerId>& v, PointerId id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    };
    for (const Pointer& p : Input::pointers()) {
        if (p.down && !Ui::pointerOverUi(p.pressPosition)) propios_.push_back(p.id);
        if (tiene(propios_, p.id) && !tiene(usados_, p.id)) {
            const float dx = p.position.x - p.pressPosition.x;
            if (std::fabs(dx) >= distanciaMinima) {
                Actions::press(dx > 0 ? Accion::CarrilDerecha : Accion::CarrilIzquierda);
                usados_.push_back(p.id);
            }
        }
        if (p.up) {
            std::erase(propios_, p.id);
            std::erase(usados_, p.id);
        }
    }
}
