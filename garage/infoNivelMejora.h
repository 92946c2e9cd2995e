#pragma once
// The upgrade level of a kit or bumper, as one of four level pictures.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

#include <string>

class infoNivelMejora : public Component {
public:
    Image* imagen = nullptr;

    void awake() override { imagen = getComponent<Image>(); }
    void cambiarNivel(int nivel) {
        if (!imagen) return;
        if (nivel == 0) imagen->color.a = 0;
        if (nivel < 1 || nivel > 4) return;
        imagen->picture = "nivel" + std::to_string(nivel);
        imagen->color = {1, 1, 1, 1};
    }
};
