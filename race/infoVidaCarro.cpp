#include "race/infoVidaCarro.h"

#include "garage/NavegarCarros.h"
#include "platform/render/Render.h"
#include "race/carro.h"

#include <charconv>

std::string infoVidaCarro::decimal(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars adds no terminator, so r.ptr marks the end.
    return std::string(buf, r.ptr);
}

void infoVidaCarro::start() {
    if (!creditosTotales) creditosTotales = getComponent<TextMesh>();
}

void infoVidaCarro::update() {
    const registroCarro* car = NavegarCarros::carroSeleccionado();
    if (!creditosTotales || !car) return;
    creditosTotales->text = "Vida: " + decimal(car->resitenciaActual) + "/" + decimal(car->resitencia);
}
