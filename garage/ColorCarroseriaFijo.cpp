/*
 * Picks a paint index from the game mode and the car, then writes that colour into the renderer's
 * materials whose name contains carroseria. awake paints once; update repaints while no race is
 * active.
 */
#include "garage/ColorCarroseriaFijo.h"

#include "garage/NavegarCarros.h"
#include "platform/render/Render.h"
#include "platform/services/Random.h"
#include "profile/PerfilJugador.h"
#include "race/carro.h"
#include "race/variablesGolbales.h"

void ColorCarroseriaFijo::awake() {
    // Drawn once, so repeated repaints in quick play keep the same colour.
    colorJuegoRapido = Random::range(0, 20);
    c = getComponentInParent<carro>();
    cambiarColor();
}

void ColorCarroseriaFijo::update() {
    if (!PerfilJugador::juegoActivo) cambiarColor();
}

int ColorCarroseriaFijo::colorElegido() const {
    if (variablesGolbales::modoJuego == 0 || (c && c->oponentePiques)) return colorJuegoRapido;
    const carro* elegido = NavegarCarros::carroSeleccionado();
    return elegido ? elegido->idColor : 0;
}

void ColorCarroseriaFijo::cambiarColor() {
    const int color = colorElegido();
    // An index outside the palette leaves the present paint on the car.
    if (color < 0 || static_cast<std::size_t>(color) >= variablesGolbales::colorPintura.size()) return;
    auto* renderer = getComponent<MeshRenderer>();
    if (!renderer) return;
    for (Material& m : renderer->materials)
        if (m.name.find("carroseria") != std::string::npos)
            m.setColor("_BaseColor", variablesGolbales::colorPintura[color]);
}
