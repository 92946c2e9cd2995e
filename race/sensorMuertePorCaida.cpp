/*
 * Deals 9999999 damage to an entering object's IDestruible; objects without one are ignored.
 */
#include "race/sensorMuertePorCaida.h"

#include "platform/physics/Physics.h"
#include "race/IDestruible.h"

void sensorMuertePorCaida::onTriggerEnter(Collider& otro) {
    GameObject* o = otro.gameObject();
    if (!o) return;
    if (auto* d = o->getComponent<IDestruible>()) d->tomarDanio(9999999);
}
