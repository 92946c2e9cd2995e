#pragma once
// A road piece. The world moves toward the player's car, so every piece slides along its
// local left axis at the race speed until something removes it.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class MovimientoTerreno : public Component {
public:
    // Kept for the screens that still set it; the race speed drives the motion.
    float velocidadTerreno = 0;
    int tipo = 0;

    void fixedUpdate() override;

    void cambiarVelocidad(float nuevaVelocidad) { velocidadTerreno = nuevaVelocidad; }
    void destruir();
    // The car's sensors touch the road too; a piece takes no hits.
    void contactoDelantero() {}
    void contactoTracero() {}

    static void expose(Operations<MovimientoTerreno>& ops) {
        ops.add("cambiarVelocidad", &MovimientoTerreno::cambiarVelocidad)
            .add(mensajes::destruir, &MovimientoTerreno::destruir)
            .add(mensajes::contactoDelantero, &MovimientoTerreno::contactoDelantero)
            .add(mensajes::contactoTracero, &MovimientoTerreno::contactoTracero);
    }
};
