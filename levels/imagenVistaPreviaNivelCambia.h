#pragma once
// The preview picture of the level screen: one picture per block of ten level ids, so it
// follows the zone of the chosen level. Refreshed by the menu's "actualizarTexto" message.
#include "platform/core/Component.h"
#include "estado/Mensajes.h"

#include <string>
#include <vector>

class imagenVistaPreviaNivelCambia : public Component {
public:
    // Picture names by nivelID / 10 (scene data).
    std::vector<std::string> vistasPrevia;
    // The picture the element on this object shows; the UI layer draws it.
    std::string imagen;

    void actualizarTexto();

    static void expose(Operations<imagenVistaPreviaNivelCambia>& ops) {
        ops.add(mensajes::actualizarTexto, &imagenVistaPreviaNivelCambia::actualizarTexto);
    }
};
