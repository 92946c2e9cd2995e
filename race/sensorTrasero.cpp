#include "race/sensorTrasero.h"

#include "platform/physics/Physics.h"
#include "race/SensorDelantero.h"
#include "estado/Mensajes.h"

void sensorTrasero::onTriggerEnter(Collider& otro) {
    if (GameObject* o = objetoDeContacto(otro)) o->sendMessage(mensajes::contactoTracero);
}
