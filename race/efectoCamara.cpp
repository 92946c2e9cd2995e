#include "race/efectoCamara.h"

#include "estado/variablesGolbales.h"
#include "platform/ui/Ui.h"
#include "race/carro.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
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
    return (hasta - carrera.tiempo) * 0.54f;
}

} // namespace

void efectoCamara::start() {
    imagen = buscarImagen(*this);
}

void efectoCamara::update() {
    if (!imagen) return;
    const float a = restante(carrera.tiempoEfectoChoque);
    imagen->color.a = a > 0 && !carrera.paraChoquesActivo ? a : 0;
}

void efectoCamaraNitro::start() {
    imagen = buscarImagen(*this);
}

void efectoCamaraNitro::update() {
    if (!imagen) return;
    const float a = restante(carrera.tiempoEfectoNitro);
    if (a > 0) imagen->color.a = a;
}

void efectoCamaraReparacion::start() {
    imagen = buscarImagen(*this);
}

void efectoCamaraReparacion::update() {
    if (!imagen) return;
    const float a = restante(carrera.tiempoEfectoRepacion);
    if (a > 0) imagen->color.a = a;
}

void efectoCamaraPArachoque::start() {
    imagen = buscarImagen(*this);
    if (global.modoJuego == ModoJuego::JuegoRapido)
        parachoquesActual = 3;
    else if (const registroCarro* car = garaje.carroSeleccionado())
        parachoquesActual = car->idParachoques;
    // A stored id beyond the pictures this screen has shows the last one rather than none.
    if (imagen && !parachoquesSkin.empty()) {
        const int n = static_cast<int>(parachoquesSkin.size());
        imagen->picture = parachoquesSkin[static_cast<std::size_t>(std::clamp(parachoquesActual, 0, n - 1))];
    }
}

void efectoCamaraPArachoque::update() {
    if (!imagen) return;
    const float a = restante(carrera.tiempoEfectoParachoques);
    if (a > 0) imagen->color.a = a;
}
