#include "race/textoDinamico.h"

#include "platform/Ui.h"

void textoDinamico::start() {
    if (!texto) texto = getComponent<Label>();
}
