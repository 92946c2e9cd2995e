#pragma once
// Lets a stack placed by hand fall under physics a moment after it appears, and clears it
// away five seconds later.
#include "platform/core/Component.h"
#include "prototype/Mensajes.h"

class NoSonKinematicos : public Component {
public:
    void quitarKinematicos();
    void start() override;

    static void expose(Operations<NoSonKinematicos>& ops) {
        ops.add(mensajes::quitarKinematicos, &NoSonKinematicos::quitarKinematicos);
    }
};
