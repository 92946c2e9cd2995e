#pragma once
// The race screen's buttons for the actions that have no key of their own: the power-up
// slots and the pause, from a gamepad or any other source of actions. Each press does what
// a tap on the button does, so a greyed-out slot stays greyed out whatever presses it.
#include "platform/core/Component.h"

class Button;

class mandosCarrera : public Component {
public:
    void update() override;

private:
    Button* boton(const char* nombre);
};
