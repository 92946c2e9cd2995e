/*
 * Drives the panel's opacity and its raycast blocking from one condition, so a hidden panel does
 * not block touches.
 */
#include "race/pausa.h"

#include "platform/ui/Ui.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"

void pausa::start() {
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}

void pausa::update() {
    if (!canvasGroup) return;
    const bool visible = !PerfilJugador::juegoActivo && !juego::finJuego;
    canvasGroup->alpha = visible ? 1.0f : 0.0f;
    canvasGroup->blocksRaycasts = visible;
}
