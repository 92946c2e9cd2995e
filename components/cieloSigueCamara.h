#pragma once
// Keeps a sky built to stand ahead along +x in front of the main camera wherever it drives
// or turns, so a screen whose camera moves still has its sky ahead. Only the camera's place
// on the ground and its heading count: the horizon stays level.
#include "platform/core/Component.h"

class cieloSigueCamara : public Component {
public:
    void lateUpdate() override;
};
