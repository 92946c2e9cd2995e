#include "race/SensorDelantero.h"

#include "estado/Mensajes.h"
#include "platform/physics/Physics.h"
#include "race/oponente.h"
#include "race/poder.h"

bool esContactoDeCarro(const GameObject& otro) {
    return otro.getComponent<oponente>() || otro.getComponent<poder>();
}

GameObject* objetoDeContacto(Collider& otro) {
    GameObject* o = otro.gameObject();
    if (o && esContactoDeCarro(*o)) return o;
    // A traffic car may carry its colliders on child objects; its body's object then
    // holds the component.
    if (RigidBody* rb = otro.attachedRigidbody()) {
        GameObject* cuerpo = rb->gameObject();
        if (cuerpo && cuerpo != o && esContactoDeCarro(*cuerpo)) return cuerpo;
    }
    return nullptr;
}

void SensorDelantero::onTriggerEnter(Collider& otro) {
    if (GameObject* o = objetoDeContacto(otro)) o->sendMessage(mensajes::contactoDelantero);
}
