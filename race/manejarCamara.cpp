#include "race/manejarCamara.h"

#include "platform/render/Render.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include <algorithm>

void manejarCamara::start() {
    carrera.modoCamara = 1;
    definirCamaras();
    cambiarCamara();
}

void manejarCamara::definirCamaras() {
    numeroCamaras = 2;
    // The chase view looks low enough to keep a band of sky above the road's end; the second
    // view rises behind the car, so the traffic ahead stays in sight.
    posCamara = {{-14, 5, -0.5f}, {-17, 11, 0}};
    rotCamara = {{13, 90, 0}, {28, 90, 0}};
    anguloCamara = {30, 40};
}

void manejarCamara::cambiarCamara() {
    carrera.modoCamara += 1;
    if (carrera.modoCamara >= numeroCamaras) carrera.modoCamara = 0;
    aplicar();
}

void manejarCamara::camaraActual() {
    aplicar();
}

void manejarCamara::camaraFrontal() {
    transform().setPosition({8, 4, 0});
    transform().setEulerAngles({25, 270, 0});
}

void manejarCamara::aplicar() {
    transform().setPosition({});
    transform().setEulerAngles({});
    // A table edited in a scene may be shorter than its count; such a mode keeps the origin.
    const int m = carrera.modoCamara;
    if (m < 0) return;
    const auto i = static_cast<std::size_t>(m);
    if (i < posCamara.size()) transform().setPosition(posCamara[i]);
    if (i < rotCamara.size()) transform().setEulerAngles(rotCamara[i]);
    if (i < anguloCamara.size())
        if (auto* cam = getComponent<Camera>()) cam->fieldOfView = static_cast<float>(anguloCamara[i]);
}
