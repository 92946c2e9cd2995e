#pragma once
// Values only: the model id and paint of a car shown outside the race.
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class carroBase : public Component {
public:
    int id = 0;
    Color color{1, 1, 1, 1};
};
