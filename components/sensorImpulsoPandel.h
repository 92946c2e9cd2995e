#pragma once
// A trigger that tells the objects above it something entered: "sensorImpulso", or
// "sensorImpulsoID" with its id when it has one.
#include "components/Mensajes.h"
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class sensorImpulsoPandel : public Component {
public:
    // -1 sends the plain pulse.
    int v_id = -1;

    void onTriggerEnter(Collider&) override {
        if (v_id == -1)
            sendMessageUpwards(mensajes::sensorImpulso);
        else
            sendMessageUpwards(mensajes::sensorImpulsoID, v_id);
    }
};
