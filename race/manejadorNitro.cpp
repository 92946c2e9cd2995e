#include "race/manejadorNitro.h"

#include "components/Montaje.h"
#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/variablesGolbales.h"
#include "platform/core/ProcessState.h"
#include "race/carro.h"

void manejadorNitro::start() {
    c = getComponentInParent<carro>();
    actualizarNitro();
}

void manejadorNitro::update() {
    if (carrera.nuevoNitro) actualizarNitro();
}

const Template* manejadorNitro::modelo(int idKit) const {
    const Template* modelos[] = {&nitro1, &nitro2, &nitro3, &nitro4, &nitro5, &nitro6};
    if (idKit < 0 || idKit >= 6) return nullptr;
    return modelos[idKit];
}

void manejadorNitro::actualizarNitro() {
    if (c && c->oponentePiques) return;
    if (global.modoJuego == ModoJuego::JuegoRapido) {
        nitroActual = 3;
    } else {
        const registroCarro* registro = garaje.carroSeleccionado();
        nitroActual = registro ? registro->idNitro : -1;
    }
    carrera.nuevoNitro = false;
    const Template* t = modelo(nitroActual);
    montaje::montar(tmp, t ? *t : Template{}, &transform(), true);
}
