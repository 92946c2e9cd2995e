#pragma once
// Puts the finish line on the road when the goal is near.
#include "platform/core/Component.h"

class ControladorObjetos : public Component {
public:
    Template finNivel;
    // The finish line is already on the road.
    bool meta = false;

    void start() override { meta = false; }
    void update() override;
};
