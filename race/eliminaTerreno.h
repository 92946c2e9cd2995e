#pragma once
// A probe volume: it only reports what passes through it. Pieces are removed elsewhere.
#include "platform/core/Component.h"

class eliminaTerreno : public Component {
public:
    void onTriggerEnter(Collider&) override;
    void onTriggerExit(Collider&) override;
};
