/*
 * Takes the CanvasGroup beside it at start unless one is assigned.
 */
#include "race/menuResultado.h"

#include "platform/ui/Ui.h"

void menuResultado::start() {
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}
