#pragma once
// The level screens' own message names: repeating calls of a component's own operations.
#include "estado/Mensajes.h"
#include "platform/core/Operations.h"

namespace mensajes {
inline const Mensaje actualizarIcono{"actualizarIcono"};
} // namespace mensajes
