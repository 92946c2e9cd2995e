#include "race/humo.h"

#include "estado/Carrera.h"
#include "platform/render/Render.h"
#include "race/juego.h"

void humo::start() {
    particulas = getComponentInChildren<ParticleSystem>(true);
}

void humo::update() {
    if (!particulas) return;
    if (carrera.humoActivo) {
        if (!particulas->isPlaying()) particulas->play();
    } else {
        particulas->stop();
    }
}
