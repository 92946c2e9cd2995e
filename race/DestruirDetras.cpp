#include "race/DestruirDetras.h"

#include "platform/core/Time.h"

void DestruirDetras::lateUpdate() {
    const Vec3 p = transform().position();
    segundosDetras = p.x < limiteTrasCoche ? segundosDetras + Time::deltaTime : 0;
    if (p.x < limiteDetras || p.x > limiteDelante || p.y < limiteAbajo ||
        segundosDetras > segundosDetrasMaximos)
        destroy(gameObject());
}
