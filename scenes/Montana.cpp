#include "scenes/EscenaCarrera.h"

void construirMontana(Scene& escena) {
    construirCarrera(escena, Zona::Montana);
}
