#include "race/manejadorReparacion.h"

#include "components/Montaje.h"
#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/variablesGolbales.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Render.h"
#include "race/carro.h"

void manejadorReparacion::start() {
    cambiarReparacion();
}

void manejadorReparacion::update() {
    if (carrera.nuevoReparacion) cambiarReparacion();
    if (carrera.reparacionActivo != reparando_) seguirReparacion();
}

void manejadorReparacion::seguirReparacion() {
    reparando_ = carrera.reparacionActivo;
    GameObject* efecto = tmp.get();
    if (!efecto) return;
    for (ParticleSystem* ps : efecto->getComponentsInChildren<ParticleSystem>(true)) {
        if (reparando_)
            ps->play();
        else
            ps->stop();
    }
}

void manejadorReparacion::cambiarReparacion() {
    if (global.modoJuego == ModoJuego::JuegoRapido) {
        reparacionActual = 3;
    } else {
        const registroCarro* registro = garaje.carroSeleccionado();
        reparacionActual = registro ? registro->idReparacion : -1;
    }
    carrera.nuevoReparacion = false;
    // Kits beyond the scene's list have no effect of their own.
    const bool enLista = reparacionActual >= 0 && reparacionActual < static_cast<int>(particulas.size());
    montaje::montar(tmp, enLista ? particulas[static_cast<std::size_t>(reparacionActual)] : Template{},
                    &transform(), true);
    // A kit's effect plays as it is made; mounted with no repair running, it must not.
    reparando_ = !carrera.reparacionActivo;
    seguirReparacion();
}
