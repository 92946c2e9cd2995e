/*
 * Takes the Label on its own object unless one was assigned.
 */
#include "race/textoDinamico.h"

#include "platform/ui/Ui.h"

void textoDinamico::start() {
    if (!texto) texto = getComponent<Label>();
}
