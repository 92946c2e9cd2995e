/*
 * Pulls the label's text through leer; without a label or reader nothing is written.
 */
#include "localisation/etiquetaIdioma.h"

#include "platform/ui/Ui.h"

void etiquetaIdioma::awake() {
    if (!texto) texto = getComponent<Label>();
    actualizarTexto();
}

void etiquetaIdioma::actualizarTexto() {
    if (texto && leer) texto->text = leer();
}
