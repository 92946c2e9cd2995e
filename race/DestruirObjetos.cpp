/*
 * Hides its own volume and, when an object leaves it, lets the first component that implements
 * ImovimientoObjetos do the removal.
 */
#include "race/DestruirObjetos.h"

#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/ImovimientoObjetos.h"

void DestruirObjetos::start() {
    if (auto* r = getComponent<MeshRenderer>()) r->enabled = false;
}

void DestruirObjetos::onTriggerExit(Collider& otro) {
    GameObject* o = otro.gameObject();
    if (!o) return;
    // The interface does not derive from Component, so each component is tested with a cross-cast;
    // returning after the call avoids walking the list further.
    for (Component* c : o->components()) {
        if (auto* movil = dynamic_cast<ImovimientoObjetos*>(c)) {
            movil->destruir();
            return;
        }
    }
}
