#pragma once
// The profile's own message names: repeating calls of a component's own operations.
#include "platform/core/Operations.h"

namespace mensajes {
inline const Mensaje actualizarNivel{"actualizarNivel"};
} // namespace mensajes
