#pragma once
// Marks a result panel; it only knows its group.
#include "platform/core/Component.h"

#include <string>

class CanvasGroup;

class menuResultado : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    std::string modo;
    void start() override;
};
