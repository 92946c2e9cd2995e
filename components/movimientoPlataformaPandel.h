#pragma once
// Kept so scenes made with it still load; it has no behaviour in the running game.
#include "platform/core/Component.h"

class movimientoPlataformaPandel : public Component {};
