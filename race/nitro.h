#pragma once
// The saved record of one nitro item (level and lock). On the race screen the same class
// shows the nitro: its particle system and trail run while the nitro is active.
#include "estado/registroItem.h"
#include "platform/core/Component.h"

class nitro : public Component, public registroItem {
public:
    // Shown exactly while the nitro is active; optional.
    ObjectRef trails;

    void update() override;
};
