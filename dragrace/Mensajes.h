#pragma once
// The drag race's own message names, sent and received inside dragrace/.
#include "platform/core/Operations.h"

namespace mensajes {
// The clutch pedal, to the drag race director.
inline const Mensaje embragueDown{"embragueDown"};
inline const Mensaje embragueUp{"embragueUp"};
// A start light's pulse generator, to the light: a lit light swells for a moment.
inline const Mensaje latido{"latido"};
} // namespace mensajes
