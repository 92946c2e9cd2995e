#pragma once
// One picture of a bar of pictures, lit once the bar's progress reaches its id.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class controladorImagenConId : public Component {
public:
    Image* imagen = nullptr;
    int id = 0;

    void awake() override {
        if (!imagen) imagen = getComponent<Image>();
    }
};
