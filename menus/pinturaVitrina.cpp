#include "menus/pinturaVitrina.h"

#include "components/pintarCarroseria.h"
#include "estado/Garaje.h"

void pinturaVitrina::update() {
    if (const registroCarro* c = garaje.carroSeleccionado()) pintarCarroseria(*gameObject(), c->idColor);
}
