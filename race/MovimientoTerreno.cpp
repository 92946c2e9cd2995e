#include "race/MovimientoTerreno.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/core/Time.h"
#include "race/juego.h"

void MovimientoTerreno::fixedUpdate() {
    if (!perfil.juegoActivo) return;
    transform().translate(Vec3::left() * (carrera.velocidadActual * Time::fixedDeltaTime));
}

void MovimientoTerreno::destruir() {
    destroy(gameObject());
}
