#pragma once
// The pickups laid on the road: nitro (id 1), reinforced bumper (2), repair (3) and the
// credit coin (100). Each is a trigger the car's sensors find, a model, a burst of sparks
// and a sound for the moment it is collected.
#include "platform/core/GameObject.h"

Template plantillaNitro();
Template plantillaParachoques();
Template plantillaReparacion();
Template plantillaCredito();
