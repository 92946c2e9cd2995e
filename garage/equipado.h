#pragma once
// The mark of the choice the car carries now.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class equipado : public Component {
public:
    Image* imagen = nullptr;
    bool equipa = false;

    void awake() override { imagen = getComponent<Image>(); }
    void equipar() { poner(true); }
    void desEquipar() { poner(false); }

private:
    void poner(bool e) {
        equipa = e;
        if (imagen) imagen->color = {1, 1, 1, e ? 1.0f : 0.0f};
    }
};
