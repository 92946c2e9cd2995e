#include "menus/atrasCarrera.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "race/juego.h"

void atrasCarrera::update() {
    if (!Input::getKeyDown(KeyBack) || juego::finJuego) return;
    juego* d = juego::director();
    if (!d) return;
    if (Time::timeScale == 0)
        d->continuar();
    else
        d->pausa();
}
