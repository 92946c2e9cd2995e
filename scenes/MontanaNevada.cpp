#include "scenes/EscenaCarrera.h"

void construirMontanaNevada(Scene& escena) {
    construirCarrera(escena, Zona::MontanaNevada);
}
