#pragma once
// The gate at the end of the assembled track: the player driving through it ends the run.
#include "platform/core/Component.h"

class BarreraMeta : public Component {
public:
    void onTriggerEnter(Collider& otro) override;
};
