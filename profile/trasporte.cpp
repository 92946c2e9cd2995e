#include "profile/trasporte.h"

float trasporte::pagoTeorico = 0;
int trasporte::distanciaTransporte = 0;

void trasporte::restablecer() {
    pagoTeorico = 0;
    distanciaTransporte = 0;
}
