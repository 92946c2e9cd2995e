#include "prototype/sensorCreaDestruye.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "prototype/Mensajes.h"

void sensorCreaDestruye::awake() {
    if (!v_collider) v_collider = getComponent<BoxCollider>();
}

void sensorCreaDestruye::onTriggerEnter(Collider& otro) {
    if (!otro.gameObject() || !otro.gameObject()->compareTag("Player")) {
        Log::debug("prototype", "no tiene player");
        return;
    }
    if (v_soloUnaVez && v_collider) v_collider->enabled = false;
    if (v_modo == modo::crear)
        sendMessageUpwards(mensajes::crear2);
    else
        sendMessageUpwards(mensajes::destruir2);
}
