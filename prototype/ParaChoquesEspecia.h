#pragma once
// The special bumper: a trigger on the car's nose that flings up whatever body it holds.
#include "platform/core/Component.h"

class ParaChoquesEspecia : public Component {
public:
    float impulso = 250;
    float torsion = 300;

    void onTriggerStay(Collider& otro) override;
};
