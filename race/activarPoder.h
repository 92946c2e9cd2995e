#pragma once
// Placed on the slot buttons of older race screens; it has no behaviour.
#include "platform/core/Component.h"

class activarPoder : public Component {};
