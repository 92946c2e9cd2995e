#pragma once
// The credits counter of a menu: "C: " and the profile's credits, every frame.
#include "platform/core/Component.h"

class Label;

class creditos : public Component {
public:
    Label* creditosTotales = nullptr;
    void update() override;
};
