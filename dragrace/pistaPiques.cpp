/*
 * Sets x afresh from the awake position on each pass, so no error accumulates.
 */
#include "dragrace/pistaPiques.h"

#include "race/juego.h"

void pistaPiques::awake() {
    origen = transform().position().x;
}

void pistaPiques::lateUpdate() {
    Vec3 p = transform().position();
    p.x = origen - juego::recorrido;
    transform().setPosition(p);
}
