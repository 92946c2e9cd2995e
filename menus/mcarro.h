#pragma once
// The garage screen's own marker: the screen state and the banner; its back leads to the main menu.
#include "platform/core/Component.h"

class mcarro : public Component {
public:
    ObjectRef publicidad;
    void start() override;
    void atras();

    static void expose(Operations<mcarro>& ops) { ops.add("atras", &mcarro::atras); }
};
