/*
 * Takes a time scale of 0 as paused, and returns false only when it has paused or resumed the
 * race.
 */
#include "menus/atrasCarrera.h"

#include "platform/core/Time.h"
#include "race/juego.h"

bool atrasCarrera::alPulsarAtras() {
    if (juego::finJuego) return true;
    juego* d = juego::director();
    if (!d) return true;
    if (Time::timeScale == 0)
        d->continuar();
    else
        d->pausa();
    return false;
}
