#include "race/sensorTrasero.h"

#include "estado/Mensajes.h"
#include "platform/physics/Physics.h"
#include "race/SensorDelantero.h"

void sensorTrasero::onTriggerEnter(Collider& otro) {
    if (GameObject* o = objetoDeContacto(otro)) o->sendMessage(mensajes::contactoTracero);
}
