#pragma once
// The car's rear contact volume (a trigger): tells traffic cars and pickups it touched
// them with "contactoTracero"; they decide what the touch does.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class sensorTrasero : public Component {
public:
    void onTriggerEnter(Collider& otro) override;
    void contactoDelantero() {}
    void contactoTracero() {}

    static void expose(Operations<sensorTrasero>& ops) {
        ops.add(mensajes::contactoDelantero, &sensorTrasero::contactoDelantero)
            .add(mensajes::contactoTracero, &sensorTrasero::contactoTracero);
    }
};
