#pragma once
// The menus' backdrop car wears the current car's paint, as the garage keeps it, and
// changes with it; unlike the race's paint it draws nothing at random.
#include "platform/core/Component.h"

class pinturaVitrina : public Component {
public:
    void update() override;
};
