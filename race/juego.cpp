#include "race/juego.h"

float juego::tiempo = 0;
float juego::recorrido = 0;

void juego::restablecer() {
    tiempo = 0;
    recorrido = 0;
}
