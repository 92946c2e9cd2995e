#include "race/trenDelantero.h"

#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "race/carro.h"

void trenDelantero::start() {
    c = getComponentInParent<carro>();
}

void trenDelantero::update() {
    if (!perfil.juegoActivo || !c) return;
    const Vec3 angulos = c->transform().eulerAngles();
    if (angulos.y > 310 || angulos.y < 50) transform().setLocalEulerAngles(angulos);
}
