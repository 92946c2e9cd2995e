#pragma once
// A screen's request for its banner, to the ad controller on its own object, when it opens.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"

class anunciosPantalla : public Component {
public:
    void start() override { gameObject()->sendMessage(mensajes::showBanner); }
};
