#pragma once
// A power-up slot's button. Its button and picture are found by the toolkit's widgets once
// the race HUD has them; until then it carries nothing of its own.
#include "platform/core/Component.h"

class botonPoder : public Component {};
