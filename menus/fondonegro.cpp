#include "menus/fondonegro.h"

#include "race/juego.h"
#include "estado/Carrera.h"

void fondonegro::contactoDelantero() {
    if (findDeJuego) carrera.danoDeChoque(10000000);
}
