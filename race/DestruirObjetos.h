#pragma once
// An unseen volume behind the player: roadside objects that leave it are removed.
#include "platform/core/Component.h"

class DestruirObjetos : public Component {
public:
    void start() override;
    void onTriggerExit(Collider& otro) override;
};
