#pragma once
// Its object outlives scene loads.
#include "platform/core/Component.h"

class NoDestruirEnCarga : public Component {
public:
    void awake() override { dontDestroyOnLoad(gameObject()); }
};
