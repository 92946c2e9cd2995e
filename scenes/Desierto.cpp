#include "scenes/EscenaCarrera.h"

void construirDesierto(Scene& escena) {
    construirCarrera(escena, Zona::Desierto);
}
