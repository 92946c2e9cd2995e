#pragma once
// Turns its object slowly about the vertical, so a pickup catches the light as it comes.
#include "platform/core/Component.h"

class giroLento : public Component {
public:
    // Degrees per second.
    float velocidad = 90;
    void update() override;
};
