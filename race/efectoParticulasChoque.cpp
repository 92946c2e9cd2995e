#include "race/efectoParticulasChoque.h"

#include "estado/Carrera.h"
#include "platform/render/Render.h"
#include "race/juego.h"

void efectoParticulasChoque::start() {
    particulas = getComponentInChildren<ParticleSystem>(true);
}

void efectoParticulasChoque::update() {
    if (particulas && carrera.tiempoEfectoChoque - carrera.tiempo > 2.8f && !carrera.paraChoquesActivo)
        particulas->play();
}
