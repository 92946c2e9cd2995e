#pragma once
// Values only: what a multi-touch race button stands for.
#include "platform/core/Component.h"

#include <string>

class botonMultiToque : public Component {
public:
    std::string modoBoton;
};
