#include "race/DestruirObjetos.h"

#include "platform/Physics.h"
#include "platform/Render.h"
#include "race/ImovimientoObjetos.h"

void DestruirObjetos::start() {
    if (auto* r = getComponent<MeshRenderer>()) r->enabled = false;
}

void DestruirObjetos::onTriggerExit(Collider& otro) {
    GameObject* o = otro.gameObject();
    if (!o) return;
    for (Component* c : o->components()) {
        if (auto* movil = dynamic_cast<ImovimientoObjetos*>(c)) {
            movil->destruir();
            return;
        }
    }
}
