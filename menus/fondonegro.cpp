#include "menus/fondonegro.h"

#include "estado/Carrera.h"

void fondonegro::contactoDelantero() {
    if (findDeJuego) carrera.danoDeChoque(10000000);
}
