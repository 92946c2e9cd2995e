#pragma once
// The effects kit's message names: what its sensors send and what its switches answer.
// Scenes wire a pulse generator's own message as text (`impulsoPandel::v_mensaje`).
#include "platform/core/Operations.h"

namespace mensajes {
// A trigger pulse, upwards from a sensor, plain or with the sensor's id.
inline const Mensaje sensorImpulso{"sensorImpulso"};
// Switches on and off: a pulse generator, a one-shot mover, a camera swap, a fall.
inline const Mensaje activar{"activar"};
inline const Mensaje desactivar{"desactivar"};
inline const Mensaje desActivar{"desActivar"};
// Back to the start: a pulse generator's wait, a mover's start pose, a body's start pose.
inline const Mensaje reset{"reset"};
// What a trigger messenger sends when the scene gives it no message.
inline const Mensaje nada{"nada"};
inline const Mensaje activarCollider{"activarCollider"};
inline const Mensaje desActivarCollider{"desActivarCollider"};
inline const Mensaje tomarDanio{"tomarDanio"};
inline const Mensaje activarEfectos{"activarEfectos"};
inline const Mensaje mostrar{"mostrar"};
inline const Mensaje ocultar{"ocultar"};
// With the progress, the icon's kind or the wanted speed.
inline const Mensaje actualizarBarra{"actualizarBarra"};
inline const Mensaje cambiarIcono{"cambiarIcono"};
inline const Mensaje setNuevaVelocidadAnimator{"setNuevaVelocidadAnimator"};
// The frame-rate governor's own timers and the input that wakes it.
inline const Mensaje MinFPS{"MinFPS"};
inline const Mensaje MaxFPS{"MaxFPS"};
inline const Mensaje fpsUpdate{"fpsUpdate"};
} // namespace mensajes
