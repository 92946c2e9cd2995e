#pragma once
// The saved record of one reparacion item (level and lock). On the race screen the same
// class shows the repair: its particle system runs while the repair effect is active.
#include "platform/core/Component.h"

class reparacion : public Component {
public:
    int nivel = 0;
    bool bloqueado = true;

    void update() override;
};
