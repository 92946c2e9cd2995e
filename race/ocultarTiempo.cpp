#include "race/ocultarTiempo.h"

#include "estado/Global.h"
#include "estado/variablesGolbales.h"
#include "platform/ui/Ui.h"

void ocultarTiempo::start() {
    if (!canvasG) canvasG = getComponent<CanvasGroup>();
    if (canvasG) canvasG->alpha = global.modoJuego == ModoJuego::Historia ? 1.0f : 0.0f;
}
