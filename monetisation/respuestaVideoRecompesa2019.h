#pragma once
// Pays a rewarded video that the ad controller beside it saw to the end. Where a screen's
// offer promises the profile's video reward (credits and a quick repair), it pays that. Either
// way the profile is saved at once.
#include "monetisation/Mensajes.h"
#include "platform/core/Component.h"

#include <string>

class respuestaVideoRecompesa2019 : public Component {
public:
    // Scene data: pay the profile's video reward instead of the message's amount.
    bool pagarOferta = false;

    void videoRecompensaCompleto(const std::string& recompensa);
    static void expose(Operations<respuestaVideoRecompesa2019>& ops) {
        ops.add(mensajes::videoRecompensaCompleto, &respuestaVideoRecompesa2019::videoRecompensaCompleto);
    }
};
