#pragma once
// A lit start light swells a little at each pulse and settles back, so the countdown beats.
#include "dragrace/Mensajes.h"
#include "platform/core/Component.h"

class luzSemaforo;
class RectTransform;

class latidoLuz : public Component {
public:
    float escalaLatido = 1.18f;
    // Per second, how fast the swell settles.
    float retorno = 6;

    void awake() override;
    void update() override;
    void latido();

    static void expose(Operations<latidoLuz>& ops) { ops.add(mensajes::latido, &latidoLuz::latido); }

private:
    luzSemaforo* luz_ = nullptr;
    RectTransform* rect_ = nullptr;
};
