/*
 * Picks the picture of one tick from the current level's record: modoEstado selects a field, and
 * the value 1 gives si, other values give no.
 */
#include "levels/estadoObjetivoRecompensa.h"

#include "levels/Nivel.h"
#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"

void estadoObjetivoRecompensa::awake() {
    if (!icono) icono = getComponent<Image>();
}

void estadoObjetivoRecompensa::actualizar() {
    // A negative nivelID wraps to a huge size_t, so the one bound below rejects it too.
    const auto id = static_cast<std::size_t>(Nivel::nivelID);
    if (!icono || id >= PerfilJugador::MiNivel.size()) return;
    const Nivel& r = PerfilJugador::MiNivel[id];
    int campo = 0;
    if (modoEstado == "objetivo1")
        campo = r.completoObjetivo1;
    else if (modoEstado == "objetivo2")
        campo = r.completoObjetivo2;
    else if (modoEstado == "recompensa1")
        campo = r.desbloqueadaRecompensa1;
    else if (modoEstado == "recompensa2")
        campo = r.desbloqueadaRecompensa2;
    else
        return;
    icono->picture = campo == 1 ? si : no;
}
