/*
 * Shifts the piece by race speed times the fixed step, so its pace does not depend on the step
 * length, and holds it still while the race is inactive.
 */
#include "race/MovimientoTerreno.h"

#include "platform/core/Time.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"

void MovimientoTerreno::fixedUpdate() {
    if (!PerfilJugador::juegoActivo) return;
    transform().translate(Vec3::left() * (juego::velocidadActual * Time::fixedDeltaTime));
}

void MovimientoTerreno::destruir() {
    destroy(gameObject());
}
