#pragma once
// The race timer only matters in story levels; elsewhere it is hidden.
#include "platform/core/Component.h"

class CanvasGroup;

class ocultarTiempo : public Component {
public:
    CanvasGroup* canvasG = nullptr;
    void start() override;
};
