#pragma once
// The menus' own message names, sent and received inside menus/.
#include "platform/core/Operations.h"

namespace mensajes {
inline const Mensaje hide{"hide"};
// The loading screen's repeating call.
inline const Mensaje cargando{"cargando"};
} // namespace mensajes
