#pragma once
// Removes its object at creation with a given chance (scenery variety).
#include "platform/core/Component.h"

class OcultarOnStart : public Component {
public:
    float ProbabilidadDeOcultar = 0;
    void start() override;
};
