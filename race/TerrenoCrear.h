#pragma once
// Left over from when pieces laid the next piece themselves; the controller does it now.
#include "platform/core/Component.h"

class TerrenoCrear : public Component {
public:
    GameObject* padreGenerarTerreno = nullptr;

    void onTriggerEnter(Collider&) override {}
    void onTriggerExit(Collider&) override {}
};
