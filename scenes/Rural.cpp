#include "scenes/EscenaCarrera.h"

void construirRural(Scene& escena) {
    construirCarrera(escena, Zona::Rural);
}
