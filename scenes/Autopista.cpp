#include "scenes/EscenaCarrera.h"

// The highway: guard rails, gantry signs and tall lamps; barrels lost by works lorries.

void construirAutopista(Scene& escena) {
    construirCarrera(escena, Zona::Autopista);
}
