#pragma once
// The tilt layout of the lane race: while it is in the scene, leaning the phone (Shift and
// the arrows on a desktop) changes lane.
#include "platform/core/Component.h"
#include "platform/input/Actions.h"

class inclinarCarril : public Component {
public:
    void awake() override { Actions::setTiltSteering(true); }
    void onDestroy() override { Actions::setTiltSteering(false); }
};
