#include "prototype/ResetLocalRotacion.h"

#include "platform/core/Transform.h"

void ResetLocalRotacion::start() {
    invokeRepeating(mensajes::resetRotacion, 0, 0.1f);
}

void ResetLocalRotacion::resetRotacion() {
    transform().setLocalRotation(Quat{});
}
