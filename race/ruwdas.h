#pragma once
// A wheel of the car: spins with the road speed. The wheel object's local up is its axle.
#include "platform/core/Component.h"
#include "race/Mensajes.h"

class ruwdas : public Component {
public:
    void start() override;
    void girar();

    static void expose(Operations<ruwdas>& ops) { ops.add(mensajes::girar, &ruwdas::girar); }
};
