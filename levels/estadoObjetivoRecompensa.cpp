#include "levels/estadoObjetivoRecompensa.h"

#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "levels/Nivel.h"
#include "platform/ui/Ui.h"

void estadoObjetivoRecompensa::awake() {
    if (!icono) icono = getComponent<Image>();
}

void estadoObjetivoRecompensa::actualizar() {
    const auto id = static_cast<std::size_t>(nivelEnCurso.nivelID);
    if (!icono || id >= perfil.MiNivel.size()) return;
    const registroNivel& r = perfil.MiNivel[id];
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
