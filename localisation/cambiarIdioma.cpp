#include "localisation/cambiarIdioma.h"

#include "estado/PerfilJugador.h"
#include "estado/idioma.h"
#include "estado/variablesGolbales.h"
#include "platform/services/Log.h"

#include "estado/Global.h"
#include "estado/Perfil.h"
#include <algorithm>

void cambiarIdioma::start() {
    mostrarBandera();
}

void cambiarIdioma::update() {
    mostrarBandera();
}

void cambiarIdioma::proximoIdioma() {
    // Never cycle past the languages the table has, whatever the limit says.
    int limite = std::min(global.limiteIdiomas, idioma::numeroIdiomas);
    int n = perfil.miIdioma;
    perfil.miIdioma = (n < 0 || n >= limite - 1) ? 0 : n + 1;
    idioma::cambiarIdioma();
    mostrarBandera();
}

void cambiarIdioma::mostrarBandera() {
    int n = perfil.miIdioma;
    if (n >= 0 && n < static_cast<int>(imagenesIdioma.size())) {
        imagenMostrada = imagenesIdioma[n];
        sinBandera_ = INT_MIN;
        return;
    }
    // Without a flag for this number the button keeps the one it shows.
    if (sinBandera_ != n) {
        sinBandera_ = n;
        Log::warn("cambiarIdioma", "no flag for idioma = " + std::to_string(n));
    }
}
