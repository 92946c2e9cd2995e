#include "garage/ColorCarroseriaFijo.h"

#include "components/pintarCarroseria.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "platform/services/Random.h"

void ColorCarroseriaFijo::awake() {
    colorJuegoRapido = Random::range(0, 20);
    c = getComponentInParent<registroCarro>();
    cambiarColor();
}

void ColorCarroseriaFijo::update() {
    if (!perfil.juegoActivo) cambiarColor();
}

int ColorCarroseriaFijo::colorElegido() const {
    if (global.modoJuego == ModoJuego::JuegoRapido || (c && c->oponentePiques)) return colorJuegoRapido;
    const registroCarro* elegido = garaje.carroSeleccionado();
    return elegido ? elegido->idColor : 0;
}

void ColorCarroseriaFijo::cambiarColor() {
    pintarCarroseria(*gameObject(), colorElegido());
}
