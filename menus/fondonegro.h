#pragma once
// The dark ground past the road's end: a car that reaches it once the race is over is destroyed.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class fondonegro : public Component {
public:
    bool findDeJuego = false;
    void contactoDelantero();
    void contactoTracero() {}
    void destruir() {}

    static void expose(Operations<fondonegro>& ops) {
        ops.add(mensajes::contactoDelantero, &fondonegro::contactoDelantero)
            .add(mensajes::contactoTracero, &fondonegro::contactoTracero)
            .add(mensajes::destruir, &fondonegro::destruir);
    }
};
