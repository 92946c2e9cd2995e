#include "race/DestruirDetras.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/core/Time.h"

void DestruirDetras::lateUpdate() {
    const Vec3 p = transform().position();
    // Only the race's own time counts: a stopped world keeps what it shows.
    if (perfil.juegoActivo) segundosDetras = p.x < limiteTrasCoche ? segundosDetras + Time::deltaTime : 0;
    if (p.x < limiteDetras || p.x > limiteDelante || p.y < limiteAbajo ||
        segundosDetras > segundosDetrasMaximos)
        destroy(gameObject());
}
