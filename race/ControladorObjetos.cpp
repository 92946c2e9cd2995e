#include "race/ControladorObjetos.h"

#include "estado/Carrera.h"
#include "estado/NivelEnCurso.h"
#include "platform/services/Log.h"
#include "race/juego.h"

void ControladorObjetos::update() {
    // An arcade run has no goal: its distance to go is always a metre.
    if (esZonaArcade(nivelEnCurso.nivelID)) return;
    // The first seconds are skipped: the goal distance is not yet known when the race starts.
    if (carrera.tiempo <= 5 || carrera.restanteEstatico >= 90 || meta) return;
    meta = true;
    if (GameObject* linea = instantiate(finNivel, transform().position(), Vec3::zero())) {
        linea->transform().rotate(0, 0, 90);
        linea->transform().translate(5, 0, 0);
    }
    Log::debug("race", "Debe salir la meta");
}
