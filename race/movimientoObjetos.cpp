#include "race/movimientoObjetos.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "race/juego.h"

void movimientoObjetos::fixedUpdate() {
    if (!perfil.juegoActivo || impacto) return;
    transform().translate(Vec3::left() * (carrera.velocidadActual * Time::fixedDeltaTime));
}

void movimientoObjetos::golpe() {
    if (!salta) return;
    impacto = true;
    if (auto* rb = getComponent<RigidBody>()) rb->addForce({-0.5f, 1, 0}, ForceMode::Impulse);
    // The car's sensors may report the same object again; its end is set by the first hit.
    if (!muerteProgramada_) {
        muerteProgramada_ = true;
        destroy(gameObject(), 3);
    }
}

void movimientoObjetos::destruir() {
    destroy(gameObject());
}
