#pragma once
// Developer buttons. Clearing every stored value works only with the developer setting on
// (the preference "desarrollador" at 1) and asks first: the first tap arms it, a second
// tap within `plazoConfirmacion` seconds clears.
#include "platform/core/Component.h"

#include <string>

class MensajeDebug;

class DevFunctions : public Component {
public:
    float plazoConfirmacion = 3;
    // Where the question and the outcome are shown on screen, besides the log.
    MensajeDebug* mensaje = nullptr;
    // Whether the last tap is waiting for its confirmation.
    bool esperandoConfirmacion() const;
    void OnClickClearAll();

    static bool habilitado();

    static void expose(Operations<DevFunctions>& ops) {
        ops.add("OnClickClearAll", &DevFunctions::OnClickClearAll);
    }

private:
    void decir(const std::string& texto);
    float armadoEn_ = -1;
};
