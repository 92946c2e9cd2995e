#include "prototype/NoSonKinematicos.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

void NoSonKinematicos::start() {
    invoke(mensajes::quitarKinematicos, 0.01f);
    destroy(gameObject(), 5);
}

void NoSonKinematicos::quitarKinematicos() {
    for (RigidBody* rb : getComponentsInChildren<RigidBody>(true)) rb->isKinematic = false;
}
