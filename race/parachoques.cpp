#include "race/parachoques.h"

#include "components/Montaje.h"
#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/variablesGolbales.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/Physics.h"
#include "race/carro.h"
#include "race/juego.h"

namespace {
int parachoquesEquipado() {
    const registroCarro* registro = garaje.carroSeleccionado();
    return registro ? registro->idParachoques : -1;
}
} // namespace

void parachoques::start() {
    parachoquesCreado = false;
}

const Template* parachoques::modelo(int idParachoques) const {
    const Template* modelos[] = {&skinParachoque,  &skinParachoque2, &skinParachoque3, &skinParachoque4,
                                 &skinParachoque5, &skinParachoque6, &skinParachoque7, &skinParachoque8};
    if (idParachoques < 0 || idParachoques >= 8) return nullptr;
    return modelos[idParachoques];
}

void parachoques::desmontar() {
    destroy(tmp.get());
    tmp = ObjectRef{};
}

void parachoques::crearParachoques() {
    // Ids without a model of their own keep whatever is mounted.
    if (const Template* t = modelo(parachoquesActual); t && *t) montaje::montar(tmp, *t, &transform(), true);
}

void parachoques::update() {
    Collider* collider = getComponent<Collider>();
    if (global.estado == "menuCarro") {
        parachoquesActual = parachoquesEquipado();
        if (collider) collider->enabled = false;
        if (carrera.paraChoquesActivo && garaje.cambiarParachoques) {
            desmontar();
            crearParachoques();
            garaje.cambiarParachoques = false;
            parachoquesCreado = true;
            return;
        }
    } else {
        parachoquesActual = global.modoJuego == ModoJuego::JuegoRapido ? 3 : parachoquesEquipado();
        if (collider) collider->enabled = true;
        if (carrera.paraChoquesActivo && !parachoquesCreado) {
            if (collider) collider->isTrigger = true;
            crearParachoques();
            parachoquesCreado = true;
            return;
        }
    }
    if (!carrera.paraChoquesActivo && parachoquesCreado) {
        desmontar();
        parachoquesCreado = false;
        if (collider) collider->isTrigger = true;
    }
}
