#include "profile/trasporte.h"

float trasporte::pagoTeorico = 0;
int trasporte::distanciaTransporte = 0;
float trasporte::vidaTrasporte = 0;
float trasporte::vidaActualTrasporte = 0;

void trasporte::restablecer() {
    pagoTeorico = 0;
    distanciaTransporte = 0;
    vidaTrasporte = 0;
    vidaActualTrasporte = 0;
}
