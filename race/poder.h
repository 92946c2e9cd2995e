#pragma once
// A pickup on the road (nitro, bumper, repair or a credit coin): it rides toward the car
// with the world and is collected by the first touch of the car's sensors.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class poder : public Component {
public:
    // 1 nitro, 2 bumper, 3 repair, 100 credit coin.
    int id = 0;
    // Extra speed toward the player on top of the road's.
    float velocidadPoder = 0;
    bool capturado = false;
    // Shown over a collected coin with the race's coin count; optional.
    Template TextoFlotante;

    void start() override;
    // With the road's own clock, so it keeps its place over the road.
    void fixedUpdate() override;
    void contactoDelantero();
    void contactoTracero();
    void destruir();

    static void expose(Operations<poder>& ops) {
        ops.add(mensajes::contactoDelantero, &poder::contactoDelantero)
            .add(mensajes::contactoTracero, &poder::contactoTracero)
            .add(mensajes::destruir, &poder::destruir);
    }

private:
    void capturar();
};
