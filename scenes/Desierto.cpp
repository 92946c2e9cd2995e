#include "scenes/EscenaCarrera.h"

// The desert: open sand, cacti and mesas; tumbleweed rolling across the lanes.

void construirDesierto(Scene& escena) {
    construirCarrera(escena, Zona::Desierto);
}
