#include "race/ruwdas.h"

#include "profile/PerfilJugador.h"
#include "race/juego.h"
#include "race/Mensajes.h"

void ruwdas::start() {
    // Ten turns a second look like spinning on a phone and cost far less than every frame.
    invokeRepeating(mensajes::girar, 0, 0.1f);
}

void ruwdas::girar() {
    if (!PerfilJugador::juegoActivo) return;
    transform().rotate(Vec3::up(), juego::velocidadActual * 10.5f + 10);
}
