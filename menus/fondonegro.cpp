/*
 * Front contact deals ten million damage, but only while findDeJuego is set.
 */
#include "menus/fondonegro.h"

#include "race/juego.h"

void fondonegro::contactoDelantero() {
    if (findDeJuego) juego::danoDeChoque(10000000);
}
