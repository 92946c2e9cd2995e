#include "race/reparacion.h"

#include "estado/Carrera.h"
#include "platform/render/Render.h"
#include "race/juego.h"

void reparacion::update() {
    ParticleSystem* ps = getComponentInChildren<ParticleSystem>();
    if (!ps) return;
    if (carrera.reparacionActivo && !ps->isPlaying())
        ps->play();
    else if (!carrera.reparacionActivo && ps->isPlaying())
        ps->stop();
}
