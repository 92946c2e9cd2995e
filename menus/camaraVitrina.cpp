#include "menus/camaraVitrina.h"

#include "platform/core/Time.h"

#include <cmath>

void camaraVitrina::lateUpdate() {
    angulo = std::fmod(angulo + velocidad * Time::unscaledDeltaTime, 360.0f);
    colocar();
}

void camaraVitrina::colocar() {
    const float a = angulo * 3.14159265f / 180.0f;
    transform().setPosition(centro + Vec3{std::cos(a) * radio, altura, std::sin(a) * radio});
    const Vec3 mirada = centro + Vec3{0, mira, 0};
    transform().lookAt(mirada);
    if (desvio != 0) transform().lookAt(mirada - transform().right() * desvio);
}
