/*
 * Starts or stops the child particle system when its state differs from juego::reparacionActivo.
 */
#include "race/reparacion.h"

#include "platform/render/Render.h"
#include "race/juego.h"

void reparacion::update() {
    ParticleSystem* ps = getComponentInChildren<ParticleSystem>();
    if (!ps) return;
    if (juego::reparacionActivo && !ps->isPlaying())
        ps->play();
    else if (!juego::reparacionActivo && ps->isPlaying())
        ps->stop();
}
