#include "race/ruwdas.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "race/Mensajes.h"
#include "race/juego.h"

void ruwdas::start() {
    // Ten turns a second look like spinning on a phone and cost far less than every frame.
    invokeRepeating(mensajes::girar, 0, 0.1f);
}

void ruwdas::girar() {
    if (!perfil.juegoActivo) return;
    transform().rotate(Vec3::up(), carrera.velocidadActual * 10.5f + 10);
}
