#pragma once
// What the camera hangs from: it follows the player's car, all of it or only across the road.
#include "platform/core/Component.h"

class objetivo_para_camara : public Component {
public:
    enum class modoSeguimiento { todo = 0, XY = 1, Z = 2 };
    ObjectRef v_seguirA;
    modoSeguimiento modo = modoSeguimiento::todo;

    void start() override;
    void lateUpdate() override;

private:
    void buscar();
    bool avisado_ = false;
};
