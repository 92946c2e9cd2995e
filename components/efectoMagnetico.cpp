#include "components/efectoMagnetico.h"

#include "platform/physics/Physics.h"
#include "platform/services/Log.h"

namespace {
// The player's collider may sit on a child of the tagged body.
GameObject* jugadorDe(Collider& otro) {
    if (otro.compareTag("Player")) return otro.gameObject();
    if (RigidBody* b = otro.attachedRigidbody(); b && b->compareTag("Player")) return b->gameObject();
    return nullptr;
}
} // namespace

void efectoMagnetico::awake() {
    activo = false;
    if (!objetoBase) objetoBase = &transform();
    duenno = GameObject::findWithTag("Player");
    if (!duenno)
        Log::info("efectos", "efectoMagnetico '" + objectName() + "': no object tagged Player; inactive");
    escala = transform().localScale();
}

void efectoMagnetico::onTriggerEnter(Collider& otro) {
    GameObject* jugador = jugadorDe(otro);
    if (!jugador) return;
    activo = true;
    if (!duenno) duenno = jugador;
}

void efectoMagnetico::fixedUpdate() {
    if (!activo || !objetoBase) return;
    GameObject* hacia = duenno.get();
    if (bloquearMovimientoEnY && hacia) objetoBase->lookAt(hacia->transform().position() + Vec3::up() * 0.5f);
    objetoBase->translate(Vec3::forward() * 0.1f);
    escala = escala * 0.94f;
    objetoBase->setLocalScale(escala);
}
