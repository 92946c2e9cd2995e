#include "race/pausa.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

void pausa::start() {
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}

void pausa::update() {
    if (!canvasGroup) return;
    const bool visible = !perfil.juegoActivo && !carrera.finJuego;
    canvasGroup->alpha = visible ? 1.0f : 0.0f;
    canvasGroup->blocksRaycasts = visible;
}
