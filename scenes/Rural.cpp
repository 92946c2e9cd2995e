#include "scenes/EscenaCarrera.h"

// The country road: fences, trees, barns and hedges; hay bales fallen from a trailer.

void construirRural(Scene& escena) {
    construirCarrera(escena, Zona::Rural);
}
