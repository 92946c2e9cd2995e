/*
 * Pulls text from a caller-supplied function into a label, doing nothing while either is missing.
 */
#include "race/lecturaHud.h"

#include "platform/ui/Ui.h"

void lecturaHud::start() {
    if (!texto) texto = getComponentInChildren<Label>(true);
}

void lecturaHud::update() {
    if (texto && leer) texto->text = leer();
}
