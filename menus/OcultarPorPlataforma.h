#pragma once
// Keeps its object only on the platforms whose flag is clear.
#include "menus/plataforma.h"
#include "platform/core/Component.h"

class OcultarPorPlataforma : public Component {
public:
    bool OcultarPlayEditor = false;
    bool OcultarAndroid = true;
    bool OcultarIos = true;
    bool OcultarWebGL = true;
    bool OcultarWindows = true;
    bool OcultarOSX = true;
    bool OcultarLinux = true;

    void awake() override;
    bool ocultaEn(plataforma::Tipo t) const;
};
