#pragma once
// The race's message names that more than one class sends or receives.
#include "platform/core/Operations.h"

namespace mensajes {
// The car's front and rear sensors, to whatever they touched.
inline const Mensaje contactoDelantero{"contactoDelantero"};
inline const Mensaje contactoTracero{"contactoTracero"};
// To traffic, pickups and road pieces that leave the race.
inline const Mensaje destruir{"destruir"};
// A power-up slot used, with the slot's number.
inline const Mensaje activarPoder{"activarPoder"};
inline const Mensaje MuertePorCaida{"MuertePorCaida"};
// From the race director to the ad controller and the end panels.
inline const Mensaje showInterstitial{"showInterstitial"};
inline const Mensaje hideBanner{"hideBanner"};
inline const Mensaje mostrarMenuFinJuegoArcade{"mostrarMenuFinJuegoArcade"};
} // namespace mensajes
