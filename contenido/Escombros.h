#pragma once
// A piece of a knocked car's bodywork, thrown up by the hit and falling back: only a picture,
// with no collider, so nothing in the race ever meets it.
#include "platform/core/GameObject.h"

Template plantillaEscombro();
