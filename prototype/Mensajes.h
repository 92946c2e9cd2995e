#pragma once
// The prototype's own message names, sent and received inside prototype/.
#include "platform/core/Operations.h"

namespace mensajes {
// From a segment's sensors up to its segment, and from the segment up to the track builder,
// with the segment's id.
inline const Mensaje crear2{"crear2"};
inline const Mensaje destruir2{"destruir2"};
inline const Mensaje crear{"crear"};
// To the track builder's object once a segment is built, with its id.
inline const Mensaje segmentoCreado{"segmentoCreado"};
// A restart barrier hit by the player, up to the prototype's controller.
inline const Mensaje Barrera{"Barrera"};
// The barrier at the end of the schedule hit by the player, up to the controller.
inline const Mensaje finDePista{"finDePista"};
// Delayed and repeating calls of a component's own operations.
inline const Mensaje DesbloquearDerecha{"DesbloquearDerecha"};
inline const Mensaje DesbloquearIzquierda{"DesbloquearIzquierda"};
inline const Mensaje generarObstaculo{"generarObstaculo"};
inline const Mensaje quitarKinematicos{"quitarKinematicos"};
inline const Mensaje resetRotacion{"resetRotacion"};
} // namespace mensajes
