#pragma once
// Keeps an object square to its parent's axes whatever its parent does, ten times a second.
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

class ResetLocalRotacion : public Component {
public:
    void resetRotacion();
    void start() override;

    static void expose(Operations<ResetLocalRotacion>& ops) {
        ops.add(mensajes::resetRotacion, &ResetLocalRotacion::resetRotacion);
    }
};
