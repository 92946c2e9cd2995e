#pragma once
// Marks an object whose motion is scenery behind a menu (the live road, its passing traffic,
// the slowly circling camera): the frame-rate governor lets an idle menu sleep while it moves,
// where a moving button, bar or stand keeps it awake.
#include "platform/core/Component.h"

class decorado : public Component {};
