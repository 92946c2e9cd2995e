#include "dragrace/mostrarSemaforoPiques.h"

#include "dragrace/juego400mts.h"
#include "estado/Carrera.h"
#include "estado/Pique.h"
#include "platform/ui/Ui.h"

void mostrarSemaforoPiques::awake() {
    if (!cg) cg = getComponent<CanvasGroup>();
    update();
}

void mostrarSemaforoPiques::update() {
    if (!cg) return;
    const bool visible = pique.ApuestaAceptada && carrera.tiempo < 3;
    cg->alpha = visible ? 1.0f : 0.0f;
    cg->interactable = visible;
    cg->blocksRaycasts = visible;
}
