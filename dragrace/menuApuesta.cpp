#include "dragrace/menuApuesta.h"

#include "dragrace/juego400mts.h"
#include "estado/Pique.h"
#include "platform/ui/Ui.h"

void menuApuesta::awake() {
    if (!cg) cg = getComponent<CanvasGroup>();
    update();
}

void menuApuesta::update() {
    if (!cg) return;
    const bool abierto = !pique.ApuestaAceptada;
    cg->alpha = abierto ? 1.0f : 0.0f;
    cg->interactable = abierto;
    cg->blocksRaycasts = abierto;
}
