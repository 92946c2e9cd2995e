#include "scenes/EscenaCarrera.h"

void construirCiudad(Scene& escena) {
    construirCarrera(escena, Zona::Ciudad);
}
