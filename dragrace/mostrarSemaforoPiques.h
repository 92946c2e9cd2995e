#pragma once
// The start lights' panel: shown from the moment the bet is paid until three seconds
// into the race.
#include "platform/core/Component.h"

class CanvasGroup;

class mostrarSemaforoPiques : public Component {
public:
    CanvasGroup* cg = nullptr;

    void awake() override;
    void update() override;
};
