#include "scenes/EscenaCarrera.h"

// The snowy pass: snowbanks, snow-laden pines, curve warnings; blocks of ice.

void construirMontanaNevada(Scene& escena) {
    construirCarrera(escena, Zona::MontanaNevada);
}
