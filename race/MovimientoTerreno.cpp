#include "race/MovimientoTerreno.h"

#include "platform/core/Time.h"
#include "estado/PerfilJugador.h"
#include "race/juego.h"
#include "estado/Carrera.h"
#include "estado/Perfil.h"

void MovimientoTerreno::fixedUpdate() {
    if (!perfil.juegoActivo) return;
    transform().translate(Vec3::left() * (carrera.velocidadActual * Time::fixedDeltaTime));
}

void MovimientoTerreno::destruir() {
    destroy(gameObject());
}
