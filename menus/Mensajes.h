#pragma once
// The menus' message names that more than one class sends or receives.
#include "platform/core/Operations.h"

namespace mensajes {
// To a panel and everything under it: open, and refresh the texts.
inline const Mensaje showMenu{"showMenu"};
inline const Mensaje actualizarTexto{"actualizarTexto"};
} // namespace mensajes
