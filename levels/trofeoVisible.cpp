#include "levels/trofeoVisible.h"

#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "levels/Nivel.h"
#include "platform/ui/Ui.h"

int trofeoVisible::bandera(const registroNivel& r, nombreTrofeo t) {
    switch (t) {
    case nombreTrofeo::minPoderes:
        return r.logroMinPoderesCompleto;
    case nombreTrofeo::minChoques:
        return r.logroMinToquesCompleto;
    case nombreTrofeo::maxChoques:
        return r.logroMaxToquesCompleto;
    case nombreTrofeo::maxPoderes:
        return r.logroMaxPoderesCompleto;
    case nombreTrofeo::minMonedas:
        return r.logroMinMonedasCompleto;
    }
    return 0;
}

void trofeoVisible::awake() {
    if (!trofeo) trofeo = getComponent<Image>();
}

void trofeoVisible::actualizarTrofeo() {
    const auto id = static_cast<std::size_t>(nivelEnCurso.nivelID);
    if (id >= perfil.MiNivel.size()) return;
    if (bandera(perfil.MiNivel[id], selectTrofeo) == 1)
        desBloquear();
    else
        bloquear();
}

void trofeoVisible::desBloquear() {
    if (trofeo) trofeo->color = {1, 1, 1, 1};
}

void trofeoVisible::bloquear() {
    if (trofeo) trofeo->color = {1, 1, 1, 0};
}
