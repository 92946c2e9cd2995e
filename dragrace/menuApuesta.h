#pragma once
// The bet menu's visibility: in front of everything, taking the touches, until a bet is
// paid; then gone and letting touches through to the pedals.
#include "platform/core/Component.h"

class CanvasGroup;

class menuApuesta : public Component {
public:
    CanvasGroup* cg = nullptr;

    void awake() override;
    void update() override;
};
