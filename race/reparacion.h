#pragma once
// The saved record of one reparacion item (level and lock). On the race screen the same
// class shows the repair: its particle system runs while the repair effect is active.
#include "estado/registroItem.h"
#include "platform/core/Component.h"

class reparacion : public Component, public registroItem {
public:
    void update() override;
};
