#pragma once
// The local ad provider's card on screen (an interstitial or a rewarded video): it keeps its
// labels and buttons in step with the show, and answers the back key before the screen
// below it does (a video is skipped, an interstitial closes once it may).
#include "platform/core/Component.h"
#include "platform/services/Ads.h"

#include <functional>

class Button;
class Image;
class Label;

class tarjetaAnuncio : public Component {
public:
    int show = 0;
    Label* cuenta = nullptr;
    Image* progreso = nullptr;
    GameObject* cerrar = nullptr;
    // The countdown's text for the seconds left.
    std::function<std::string(int)> textoCuenta;

    void start() override;
    void update() override;
    void onDestroy() override;

    void saltar();
    void cerrarAnuncio();
    bool mostrando() const;

    static void expose(Operations<tarjetaAnuncio>& ops) {
        ops.add("saltar", &tarjetaAnuncio::saltar).add("cerrarAnuncio", &tarjetaAnuncio::cerrarAnuncio);
    }
};
