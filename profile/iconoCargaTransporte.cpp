/*
 * Looks up the cargo kind of its offer on each update, so the picture follows a new draw by
 * itself.
 */
#include "profile/iconoCargaTransporte.h"

#include "platform/ui/Ui.h"
#include "profile/trasporte.h"

void iconoCargaTransporte::awake() {
    if (!imagen) imagen = getComponent<Image>();
    update();
}

void iconoCargaTransporte::update() {
    if (!imagen) return;
    const int k = trasporte::tipoDeOferta(id);
    if (k >= 0 && k < static_cast<int>(iconos.size())) imagen->picture = iconos[static_cast<size_t>(k)];
}
