#pragma once
// Applies the player's stored sound settings to the mixer as a screen comes up, before its
// first sound.
#include "components/manejadorAudioMixer.h"
#include "platform/core/Component.h"

class ajustesSonidoGuardados : public Component {
public:
    void awake() override { manejadorAudioMixer::aplicarGuardado(); }
};
