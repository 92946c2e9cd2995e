#include "scenes/EscenaCarrera.h"

// The mountain road: a slope of pines on the left, a drop on the right; fallen rocks.

void construirMontana(Scene& escena) {
    construirCarrera(escena, Zona::Montana);
}
