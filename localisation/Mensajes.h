#pragma once
// The texts' own message names: repeating calls of a component's own operations.
#include "platform/core/Operations.h"

namespace mensajes {
inline const Mensaje demonioActualizaTexto{"demonioActualizaTexto"};
} // namespace mensajes
