#include "prototype/ParaChoquesEspecia.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

void ParaChoquesEspecia::onTriggerStay(Collider& otro) {
    RigidBody* rb = otro.attachedRigidbody();
    if (!rb || rb == getComponentInParent<RigidBody>()) return;
    // A whole number in [-1, 1): a spin half of the time, none otherwise.
    const int k = Random::range(-1, 1);
    const Transform& t = rb->transform();
    rb->addForce(t.up() * impulso, ForceMode::Impulse);
    rb->addTorque(-t.up() * (static_cast<float>(k) * torsion), ForceMode::Impulse);
    Log::debug("prototype", "Parachoques");
}
