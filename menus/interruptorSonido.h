#pragma once
// The main menu's sound switch. The choice is kept in the preference store under "sonido"
// (1 on, 0 off; on when never chosen), so it outlives the run, and every screen that brings
// up the process-wide state applies it to the master volume when it is created.
#include "platform/core/Component.h"

class interruptorSonido : public Component {
public:
    static constexpr const char* clave = "sonido";

    void awake() override { aplicar(); }

    static bool activado();
    // Flips the stored choice and applies it at once.
    static void alternar();
    static void aplicar();
};
