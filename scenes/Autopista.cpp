#include "scenes/EscenaCarrera.h"

void construirAutopista(Scene& escena) {
    construirCarrera(escena, Zona::Autopista);
}
