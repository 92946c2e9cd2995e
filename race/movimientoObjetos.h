#pragma once
// Carries a roadside object toward the player with the road. One that `salta` is knocked
// off when the car hits it and stops following the road.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "race/ImovimientoObjetos.h"

class movimientoObjetos : public Component, public ImovimientoObjetos {
public:
    bool salta = false;
    // Knocked off: physics moves it now.
    bool impacto = false;

    void start() override { impacto = false; }
    // With the road's own clock, so it stands still on the ground beside it.
    void fixedUpdate() override;

    void contactoDelantero() { golpe(); }
    void contactoTracero() { golpe(); }
    void destruir() override;

    static void expose(Operations<movimientoObjetos>& ops) {
        ops.add(mensajes::contactoDelantero, &movimientoObjetos::contactoDelantero)
            .add(mensajes::contactoTracero, &movimientoObjetos::contactoTracero)
            .add(mensajes::destruir, &movimientoObjetos::destruir);
    }

private:
    void golpe();
    bool muerteProgramada_ = false;
};
