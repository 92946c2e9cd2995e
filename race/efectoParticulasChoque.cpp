/*
 * Calls play on the particles each frame while over 2.8 s of the hit effect remain and no bumper
 * is active.
 */
#include "race/efectoParticulasChoque.h"

#include "platform/render/Render.h"
#include "race/juego.h"

void efectoParticulasChoque::start() {
    particulas = getComponentInChildren<ParticleSystem>(true);
}

void efectoParticulasChoque::update() {
    if (particulas && juego::tiempoEfectoChoque - juego::tiempo > 2.8f && !juego::paraChoquesActivo)
        particulas->play();
}
