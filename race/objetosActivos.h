#pragma once
// A roadside obstacle that hurts the player's car once when hit head-on.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class objetosActivos : public Component {
public:
    bool salta = false;
    // Damage of a front hit; 0 on the screen means 1.
    int dano = 0;
    // The damage has been dealt.
    bool impacto = false;

    void start() override;

    void contactoDelantero();
    void contactoTracero();
    void destruir();

    static void expose(Operations<objetosActivos>& ops) {
        ops.add(mensajes::contactoDelantero, &objetosActivos::contactoDelantero)
            .add(mensajes::contactoTracero, &objetosActivos::contactoTracero)
            .add(mensajes::destruir, &objetosActivos::destruir);
    }

private:
    void despedir();
    bool muerteProgramada_ = false;
};
