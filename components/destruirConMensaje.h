#pragma once
// Any damage at all removes its object.
#include "components/Mensajes.h"
#include "platform/core/Component.h"

class destruirConMensaje : public Component {
public:
    void tomarDanio(int) { destroy(gameObject()); }

    static void expose(Operations<destruirConMensaje>& ops) {
        ops.add(mensajes::tomarDanio, &destruirConMensaje::tomarDanio);
    }
};
