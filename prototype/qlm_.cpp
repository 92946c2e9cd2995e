#include "prototype/qlm_.h"

#include "estado/Carrera.h"
#include "estado/Prototipo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "prototype/MovimientoPorcarrilesV2.h"
#include "prototype/generadorDeObstaculosQLM2018.h"
#include "prototype/juegoOnlineProcedural.h"

namespace {
// A barrier and the crate in front of it, touched in one step, are one hit.
constexpr float reinicioMinimo = 0.25f;
} // namespace

void qlm_::start() {
    prototipo = {};
    origenPista_ = transform().position();
    if (!juegoProcedural) juegoProcedural = getComponent<juegoOnlineProcedural>();
    if (!juegoProcedural) {
        Log::warn("prototype", "qlm_: no hay juegoOnlineProcedural");
        return;
    }
    juegoProcedural->v_contSegmentoActual = 0;
    juegoProcedural->limpiar();
    juegoProcedural->crear(1);
}

void qlm_::update() {
    if (prototipo.terminado) return;
    // The prototype has no race director, so it keeps the race clock the car speeds up on.
    carrera.tiempo += Time::deltaTime;
    prototipo.tiempo += Time::deltaTime;
    if (GameObject* c = CarroJugador.get())
        if (auto* m = c->getComponent<MovimientoPorcarrilesV2>()) carrera.velocidadBase = m->velocidad;
}

void qlm_::lateUpdate() {
    GameObject* c = CarroJugador.get();
    if (!c) return;
    const float x = c->transform().position().x;
    if (x > umbralOrigen) desplazarMundo(x);
}

void qlm_::desplazarMundo(float dx) {
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || o->transform().parent() || o->isPersistent()) continue;
        if (o->getComponent<Canvas>() || o->getComponent<RectTransform>()) continue;
        Transform& t = o->transform();
        t.setPosition(t.position() - Vec3{dx, 0, 0});
    }
    prototipo.origen += dx;
}

void qlm_::Barrera() {
    GameObject* c = CarroJugador.get();
    if (!c || prototipo.terminado) return;
    if (ultimoReinicio_ >= 0 && Time::time - ultimoReinicio_ < reinicioMinimo) return;
    ultimoReinicio_ = Time::time;
    Log::debug("prototype", "Barrera");
    Transform& t = c->transform();
    const Vec3 p = t.position();
    if (RigidBody* rb = c->getComponent<RigidBody>()) {
        rb->setRotation(Quat{});
        rb->setPosition({0, p.y, p.z});
        rb->setVelocity(rb->velocity() * 0.5f);
        rb->setAngularVelocity({});
    } else {
        t.setRotation(Quat{});
        t.setPosition({0, p.y, p.z});
    }
    if (auto* m = c->getComponent<MovimientoPorcarrilesV2>()) m->velocidad *= 0.5f;
    ++prototipo.reinicios;
    // Back to x = 0 is back to the start: the track is built again from its first segment.
    if (generador) generador->limpiar();
    if (juegoProcedural) {
        transform().setPosition(origenPista_);
        juegoProcedural->reiniciar();
    }
}

void qlm_::finDePista() {
    if (prototipo.terminado) return;
    prototipo.terminado = true;
    Log::info("prototype", "fin de la pista");
    if (GameObject* c = CarroJugador.get()) {
        if (auto* m = c->getComponent<MovimientoPorcarrilesV2>()) m->enabled = false;
        if (RigidBody* rb = c->getComponent<RigidBody>()) rb->setVelocity({});
    }
    if (GameObject* p = panelResultado.get()) p->setActive(true);
}
