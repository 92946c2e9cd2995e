#pragma once
// How the lane race is steered: the three layouts the settings panel offers (tilt, the
// on-screen lane areas, a drag), one of them put into the race screen by controlMultiplexer.
#include "platform/core/GameObject.h"

class Scene;

Template plantillaControlInclinar();
Template plantillaControlBotones();
Template plantillaControlArrastrar();
// The selector of the race screen, with the layout chosen in the settings.
void construirControlesCarrera(Scene& escena);
