#include "garage/candadoCarro.h"

#include "estado/Garaje.h"
#include "garage/NavegarCarros.h"

void candadoCarro::awake() {
    if (!imagen) imagen = getComponentInChildren<Image>();
}

void candadoCarro::update() {
    const registroCarro* c = garaje.carroSeleccionado();
    poner(c && c->bloqueado);
}

void candadoCarro::poner(bool b) {
    bloqueado = b;
    if (imagen) imagen->color = {1, 1, 1, b ? 1.0f : 0.0f};
}
