/*
 * Sets the timer group's opacity once, at start, from variablesGolbales::modoJuego.
 */
#include "race/ocultarTiempo.h"

#include "platform/ui/Ui.h"
#include "race/variablesGolbales.h"

void ocultarTiempo::start() {
    if (!canvasG) canvasG = getComponent<CanvasGroup>();
    if (canvasG) canvasG->alpha = variablesGolbales::modoJuego == 1 ? 1.0f : 0.0f;
}
