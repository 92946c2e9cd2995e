#include "race/textoDinamico.h"

#include "platform/ui/Ui.h"

void textoDinamico::start() {
    if (!texto) texto = getComponent<Label>();
}

void textoDinamico::actualizarTexto() {
    // The refresh can come before the first frame.
    if (!texto) texto = getComponent<Label>();
    if (texto) texto->refresh();
}
