#pragma once
// A padlock over a choice that is still locked.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class candado : public Component {
public:
    Image* imagen = nullptr;
    bool bloqueado = false;

    void awake() override { imagen = getComponent<Image>(); }
    void bloquear() { poner(true); }
    void desBloquear() { poner(false); }

private:
    void poner(bool b) {
        bloqueado = b;
        if (imagen) imagen->color = {1, 1, 1, b ? 1.0f : 0.0f};
    }
};
