/*
 * Keeps one repair effect mounted under this object, chosen at start and again when the static
 * nuevoReparacion flag is raised. Kit 3 applies when modoJuego is 0; otherwise the selected car's
 * record decides, with -1 if there is none.
 */
#include "race/manejadorReparacion.h"

#include "platform/core/ProcessState.h"
#include "garage/NavegarCarros.h"
#include "race/carro.h"
#include "race/variablesGolbales.h"

bool manejadorReparacion::nuevoReparacion = false;

void manejadorReparacion::start() {
    cambiarReparacion();
}

void manejadorReparacion::update() {
    if (nuevoReparacion) cambiarReparacion();
}

void manejadorReparacion::cambiarReparacion() {
    if (variablesGolbales::modoJuego == 0) {
        reparacionActual = 3;
    } else {
        const carro* registro = NavegarCarros::carroSeleccionado();
        reparacionActual = registro ? registro->idReparacion : -1;
    }
    // The flag is shared by all instances: the first to handle it clears it for the rest.
    nuevoReparacion = false;
    // Removal comes before the range check, so an unlisted kit leaves nothing mounted: with three
    // entries in particulas, kit 3 returns with tmp empty.
    destroy(tmp.get());
    tmp = ObjectRef{};
    // Kits beyond the scene's list have no effect of their own.
    if (reparacionActual < 0 || reparacionActual >= static_cast<int>(particulas.size())) return;
    const Template& t = particulas[reparacionActual];
    if (t) tmp = GameObject::instantiate(t, transform().position(), transform().rotation(), &transform());
}

void manejadorReparacion::restablecer() {
    nuevoReparacion = false;
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"manejadorReparacion", &manejadorReparacion::restablecer, {}});
} // namespace
