#pragma once
// The padlock over a car on the stand that is not owned yet.
#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class candadoCarro : public Component {
public:
    Image* imagen = nullptr;
    bool bloqueado = false;

    void awake() override;
    void update() override;
    void bloquear() { poner(true); }
    void desBloquear() { poner(false); }

private:
    void poner(bool b);
};
