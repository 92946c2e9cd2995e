#include "race/efectoCamara.h"

#include "garage/NavegarCarros.h"
#include "platform/ui/Ui.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"

#include <algorithm>

namespace {

Image* buscarImagen(Component& c) {
    Image* img = c.getComponentInChildren<Image>(true);
    if (img) img->color.a = 0;
    return img;
}

// Alpha of an overlay: its time left, a little over half an alpha per second. Values
// above 1 draw opaque, so a fresh flash holds before it fades.
float restante(float hasta) {
    return (hasta - juego::tiempo) * 0.54f;
}

} // namespace

void efectoCamara::start() {
    imagen = buscarImagen(*this);
}

void efectoCamara::update() {
    if (!imagen) return;
    const float a = restante(juego::tiempoEfectoChoque);
    imagen->color.a = a > 0 && !juego::paraChoquesActivo ? a : 0;
}

void efectoCamaraNitro::start() {
    imagen = buscarImagen(*this);
}

void efectoCamaraNitro::update() {
    if (!imagen) return;
    const float a = restante(juego::tiempoEfectoNitro);
    if (a > 0) imagen->color.a = a;
}

void efectoCamaraReparacion::start() {
    imagen = buscarImagen(*this);
}

void efectoCamaraReparacion::update() {
    if (!imagen) return;
    const float a = restante(juego::tiempoEfectoRepacion);
    if (a > 0) imagen->color.a = a;
}

void efectoCamaraPArachoque::start() {
    imagen = buscarImagen(*this);
    if (variablesGolbales::modoJuego == 0)
        parachoquesActual = 3;
    else if (const carro* car = NavegarCarros::carroSeleccionado())
        parachoquesActual = car->idParachoques;
    // A stored id beyond the pictures this screen has shows the last one rather than none.
    if (imagen && !parachoquesSkin.empty()) {
        const int n = static_cast<int>(parachoquesSkin.size());
        imagen->picture = parachoquesSkin[static_cast<std::size_t>(std::clamp(parachoquesActual, 0, n - 1))];
    }
}

void efectoCamaraPArachoque::update() {
    if (!imagen) return;
    const float a = restante(juego::tiempoEfectoParachoques);
    if (a > 0) imagen->color.a = a;
}
