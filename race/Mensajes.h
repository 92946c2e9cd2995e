#pragma once
// The race's own message names, sent and received inside race/.
#include "platform/core/Operations.h"

namespace mensajes {
// A new opponent's lane, from the traffic generator.
inline const Mensaje carril{"carril"};
inline const Mensaje MuertePorCaida{"MuertePorCaida"};
inline const Mensaje mostrarMenuFinJuegoArcade{"mostrarMenuFinJuegoArcade"};
// Repeating calls of a component's own operations.
inline const Mensaje girar{"girar"};
inline const Mensaje actualizarTransparencia{"actualizarTransparencia"};
} // namespace mensajes
