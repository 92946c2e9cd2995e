#include "race/objetosActivos.h"

#include "estado/Carrera.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "race/juego.h"

void objetosActivos::start() {
    if (dano == 0) dano = 1;
}

void objetosActivos::contactoDelantero() {
    if (!salta) return;
    despedir();
    if (auto* sonido = getComponent<AudioSource>()) sonido->play();
    if (!impacto) {
        impacto = true;
        carrera.danoDeChoque(dano);
    }
}

void objetosActivos::contactoTracero() {
    if (!salta) return;
    despedir();
}

void objetosActivos::destruir() {
    destroy(gameObject());
}

void objetosActivos::despedir() {
    if (auto* rb = getComponent<RigidBody>()) rb->addForce({-0.5f, 1, 0}, ForceMode::Impulse);
    // Repeated reports of the same hit must not keep pushing its end back or piling up.
    if (!muerteProgramada_) {
        muerteProgramada_ = true;
        destroy(gameObject(), 3);
    }
}
