#pragma once
// The car's front contact volume (a trigger): tells traffic cars and pickups it touched
// them with "contactoDelantero"; they decide what the touch does.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class SensorDelantero : public Component {
public:
    void onTriggerEnter(Collider& otro) override;
    // The car's own object gets the messages too when it shares the sensor's object.
    void contactoDelantero() {}
    void contactoTracero() {}

    static void expose(Operations<SensorDelantero>& ops) {
        ops.add(mensajes::contactoDelantero, &SensorDelantero::contactoDelantero)
            .add(mensajes::contactoTracero, &SensorDelantero::contactoTracero);
    }
};

// Whether a touched object is one the car's sensors report to: a traffic car or a pickup.
bool esContactoDeCarro(const GameObject& otro);
// The object a sensor reports a touch to, or nullptr.
GameObject* objetoDeContacto(Collider& otro);
