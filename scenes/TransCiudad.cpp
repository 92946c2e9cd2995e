#include "scenes/EscenaCarrera.h"

void construirTransCiudad(Scene& escena) {
    construirCarrera(escena, Zona::TransCiudad);
}
