#include "race/menuResultado.h"

#include "platform/Ui.h"

void menuResultado::start() {
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}
