#pragma once
// Seed keys of the very first versions of the game. Nothing reads them any more, but
// old installs have them and fresh ones still write them, so both look alike.

#include "platform/core/Component.h"

class fileManager : public Component {
public:
    void awake() override { iniciar(); }
    static void iniciar();
};
