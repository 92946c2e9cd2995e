#pragma once
// Shows the pause panel exactly while the race is held and not over.
#include "platform/core/Component.h"

class CanvasGroup;

class pausa : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    void start() override;
    void update() override;
};
