#pragma once
// A trigger on the car's side that keeps the lane markers it is touching.
#include "platform/core/Component.h"

#include <string>
#include <vector>

class sensor_carril : public Component {
public:
    std::vector<std::string> misCarriles;
    float fuerza = 0;

    bool toca(const std::string& idCarril) const;

    void onTriggerEnter(Collider& otro) override;
    void onTriggerExit(Collider& otro) override;
};
