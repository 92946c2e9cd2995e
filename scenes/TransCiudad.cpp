#include "scenes/EscenaCarrera.h"

// The delivery run through the city: the city's road with a warmer skyline.

void construirTransCiudad(Scene& escena) {
    construirCarrera(escena, Zona::TransCiudad);
}
