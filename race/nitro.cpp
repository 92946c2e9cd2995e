#include "race/nitro.h"

#include "estado/Carrera.h"
#include "platform/render/Render.h"
#include "race/juego.h"

namespace {
// Acts only when the state differs, because update() calls it every time.
void reproducirSi(ParticleSystem* ps, bool activo) {
    if (!ps) return;
    if (activo && !ps->isPlaying())
        ps->play();
    else if (!activo && ps->isPlaying())
        ps->stop();
}
} // namespace

void nitro::update() {
    reproducirSi(getComponentInChildren<ParticleSystem>(), carrera.nitroActivo);
    if (GameObject* t = trails.get(); t && t->activeSelf() != carrera.nitroActivo)
        t->setActive(carrera.nitroActivo);
}
