#include "race/atrasCarrera.h"

#include "estado/Carrera.h"
#include "platform/core/Time.h"
#include "race/juego.h"

bool atrasCarrera::alPulsarAtras() {
    if (carrera.finJuego) return true;
    juego* d = juego::director();
    if (!d) return true;
    if (Time::timeScale == 0)
        d->continuar();
    else
        d->pausa();
    return false;
}
