#include "monetisation/enlaces.h"

#include "platform/services/Links.h"

void calificanos::abrirCalificameTienda() {
    Links::open(urlCalificame);
}

void enlace_mobil::abrirGooglePlayStore() {
    Links::open(urlGooglePlay);
}

void enlace_mobil::abrirAppStore() {
    Links::open(urlAppStore);
}
