#include "components/CamaraMovimientoGiroscopioAcelerometro.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace {
float enVuelta(float grados) {
    const float g = std::fmod(grados, 360.0f);
    return g < 0 ? g + 360 : g;
}
} // namespace

void CamaraMovimientoGiroscopioAcelerometro::update() {
    const Vec3 a = Input::tilt();
    auto girar = [this] {
        const Vec3 inicial = RotacionInicial.eulerAngles();
        transform().setLocalEulerAngles({enVuelta(inicial.x) + MovimientoExtra.x,
                                         enVuelta(inicial.y) + MovimientoExtra.y,
                                         enVuelta(inicial.z) + MovimientoExtra.z});
    };
    if (std::fabs(a.y) > Sensibilidad) {
        MovimientoExtra.x = std::clamp(MovimientoExtra.x + Velocidad * Time::deltaTime * a.y,
                                       -RangoLibertad.x, RangoLibertad.x);
        MovimientoExtra.z = std::clamp(MovimientoExtra.z, -RangoLibertad.z, RangoLibertad.z);
        girar();
    }
    if (std::fabs(a.x) > Sensibilidad) {
        MovimientoExtra.y = std::clamp(MovimientoExtra.y + Velocidad * Time::deltaTime * a.x,
                                       -RangoLibertad.y, RangoLibertad.y);
        MovimientoExtra.z = std::clamp(MovimientoExtra.z, -RangoLibertad.z, RangoLibertad.z);
        girar();
    }
}
