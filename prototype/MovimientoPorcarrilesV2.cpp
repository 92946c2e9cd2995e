#include "prototype/MovimientoPorcarrilesV2.h"

#include "components/ReglasCarril.h"
#include "estado/Acciones.h"
#include "estado/Perfil.h"
#include "estado/Prototipo.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

void MovimientoPorcarrilesV2::moverDerecha() {
    if (miCarril <= 2) miCarril += 1;
}

void MovimientoPorcarrilesV2::moverIzquierda() {
    if (miCarril > 0) miCarril -= 1;
}

void MovimientoPorcarrilesV2::moverCarro() {
    if (Actions::down(Accion::CarrilDerecha)) moverDerecha();
    if (Actions::down(Accion::CarrilIzquierda)) moverIzquierda();
}

void MovimientoPorcarrilesV2::start() {
    if (carroOld) carroOld->enabled = false;
}

void MovimientoPorcarrilesV2::update() {
    if (RigidBody* rb = getComponent<RigidBody>())
        reglasCarril::mantenerCarril(transform(), *rb,
                                     carril[static_cast<size_t>(Mathf::clamp(miCarril, 0, 3))], manejo * 30,
                                     perfil.presicionManejo);
    moverCarro();
    reglasCarril::enderezar(transform());
    reglasCarril::acelerar(velocidad, ultimaAceleracion, aceleracion, velocidadMaxima / 10);
    const float d = avance(velocidad, Time::deltaTime);
    transform().translate(Vec3::right() * d);
    prototipo.recorrido += d;
}
