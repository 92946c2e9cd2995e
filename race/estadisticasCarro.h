#pragma once
// Values only: a model's statistics as the scene states them.
#include "platform/core/Component.h"

class estadisticasCarro : public Component {
public:
    float resistencia = 0;
    float manejo = 0;
    int modelo = 0;
};
