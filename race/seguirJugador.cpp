/*
 * Adds desplazamiento to the player's position; without a director or player it stays put.
 */
#include "race/seguirJugador.h"

#include "race/juego.h"

void seguirJugador::lateUpdate() {
    const juego* d = juego::director();
    const GameObject* j = d ? d->jugador.get() : nullptr;
    if (j) transform().setPosition(j->transform().position() + desplazamiento);
}
