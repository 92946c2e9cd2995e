#pragma once
// A screen's banner: asked of the ad controller on its own object when the screen opens, and
// taken down when the screen goes, so the next screens are not covered by it.
#include "estado/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/services/Ads.h"

class anunciosPantalla : public Component {
public:
    void start() override { gameObject()->sendMessage(mensajes::showBanner); }
    // A leaving screen's objects no longer take messages, so the service is told directly.
    void onDestroy() override { Ads::service().hideBanner(); }
};
