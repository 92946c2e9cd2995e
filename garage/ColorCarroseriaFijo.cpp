#include "garage/ColorCarroseriaFijo.h"

#include "garage/NavegarCarros.h"
#include "platform/render/Render.h"
#include "platform/services/Random.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include "estado/Garaje.h"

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
    const int color = colorElegido();
    if (color < 0 || static_cast<std::size_t>(color) >= global.colorPintura.size()) return;
    auto* renderer = getComponent<MeshRenderer>();
    if (!renderer) return;
    for (Material& m : renderer->materials)
        if (m.name.find("carroseria") != std::string::npos)
            m.setColor("_BaseColor", global.colorPintura[color]);
}
