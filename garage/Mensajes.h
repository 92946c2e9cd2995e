#pragma once
// The garage's own message names, sent and received inside garage/.
#include "platform/core/Operations.h"

namespace mensajes {
// The stand changed car: its captions follow.
inline const Mensaje ActualizarUI{"ActualizarUI"};
// Repeating calls of a component's own operations.
inline const Mensaje RotarBase{"RotarBase"};
inline const Mensaje ActualizarReloj{"ActualizarReloj"};
inline const Mensaje CalcularVidaCarroActual{"CalcularVidaCarroActual"};
inline const Mensaje TiempoTotalReparaTodo{"TiempoTotalReparaTodo"};
inline const Mensaje ProcentajeDeReparacionRapida{"ProcentajeDeReparacionRapida"};
inline const Mensaje actualizarBoton{"actualizarBoton"};
} // namespace mensajes
