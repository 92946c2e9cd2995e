#pragma once
// The back key in a race: it pauses a running race and resumes a paused one. An ended
// race is left to its result menu.
#include "platform/core/Component.h"
#include "platform/ui/BackKey.h"

class atrasCarrera : public Component, public BackHandler {
public:
    bool alPulsarAtras() override;
};
