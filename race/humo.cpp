/*
 * Keeps the particles playing while juego::humoActivo is set and stops them otherwise; play is
 * skipped when they already run.
 */
#include "race/humo.h"

#include "platform/render/Render.h"
#include "race/juego.h"

void humo::start() {
    particulas = getComponentInChildren<ParticleSystem>(true);
}

void humo::update() {
    if (!particulas) return;
    if (juego::humoActivo) {
        if (!particulas->isPlaying()) particulas->play();
    } else {
        particulas->stop();
    }
}
