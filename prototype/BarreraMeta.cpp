#include "prototype/BarreraMeta.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "prototype/Mensajes.h"

void BarreraMeta::onTriggerEnter(Collider& otro) {
    if (GameObject* o = otro.gameObject(); o && o->compareTag("Player"))
        sendMessageUpwards(mensajes::finDePista);
}
