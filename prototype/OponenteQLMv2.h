#pragma once
// A slow car that drives itself down its lane.
#include "platform/core/Component.h"

class OponenteQLMv2 : public Component {
public:
    void update() override;
};
