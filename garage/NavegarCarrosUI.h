#pragma once
// The price panel of a car on the stand that is not owned yet. It refreshes on the
// browser's "ActualizarUI".
#include "garage/Mensajes.h"
#include "platform/core/Component.h"

class CanvasGroup;
class Label;
class NavegarCarros;

class NavegarCarrosUI : public Component {
public:
    NavegarCarros* navegarCarros = nullptr;
    Label* PrecioText = nullptr;
    CanvasGroup* PrecioVistaPrevia = nullptr;

    void awake() override;
    void ActualizarUI();

    static void expose(Operations<NavegarCarrosUI>& ops) {
        ops.add(mensajes::ActualizarUI, &NavegarCarrosUI::ActualizarUI);
    }
};
