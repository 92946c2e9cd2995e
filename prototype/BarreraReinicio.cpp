#include "prototype/BarreraReinicio.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "prototype/Mensajes.h"

void BarreraReinicio::onCollisionEnter(Collision& choque) {
    if (GameObject* o = choque.gameObject(); o && o->compareTag("Player"))
        sendMessageUpwards(mensajes::Barrera);
}
