#include "scenes/EscenaCarrera.h"

// The city: pavements, lamps and blocks of flats; roadworks barriers left on the road.

void construirCiudad(Scene& escena) {
    construirCarrera(escena, Zona::Ciudad);
}
