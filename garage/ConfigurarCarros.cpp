#include "garage/ConfigurarCarros.h"

int ConfigurarCarros::modoActual = 0;
int ConfigurarCarros::MensajeConfirma = 0;

void ConfigurarCarros::restablecer() {
    modoActual = 0;
    MensajeConfirma = 0;
}
