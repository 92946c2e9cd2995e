#pragma once
// The drag race's throttle pedal. Pressing and releasing it reach the drag race director
// by operation name ("aceleradorDown", "aceleradorUP") on the object `juego400`, so the
// pedal needs nothing of the director's class and works with whichever screen carries it.
#include "platform/core/Component.h"

class acelerador : public Component {
public:
    ObjectRef juego400;

    void presionar();
    void soltar();

    static void expose(Operations<acelerador>& ops) {
        ops.add("presionar", &acelerador::presionar).add("soltar", &acelerador::soltar);
    }
};
