#pragma once
// A kill volume below the road: whatever destructible falls into it is finished off.
#include "platform/core/Component.h"

class sensorMuertePorCaida : public Component {
public:
    void onTriggerEnter(Collider& otro) override;
};
