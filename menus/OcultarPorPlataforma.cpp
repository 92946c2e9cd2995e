/*
 * Sets the object's active state at awake from the flag of the build's platform, so a clear flag
 * also activates an object that was inactive.
 */
#include "menus/OcultarPorPlataforma.h"

#include "platform/core/GameObject.h"

bool OcultarPorPlataforma::ocultaEn(plataforma::Tipo t) const {
    switch (t) {
    case plataforma::Tipo::Android:
        return OcultarAndroid;
    case plataforma::Tipo::Ios:
        return OcultarIos;
    case plataforma::Tipo::WebGL:
        return OcultarWebGL;
    case plataforma::Tipo::Windows:
        return OcultarWindows;
    case plataforma::Tipo::OSX:
        return OcultarOSX;
    case plataforma::Tipo::Linux:
        return OcultarLinux;
    }
    // Only a value outside the enumerators gets here, and it hides nothing.
    return false;
}

void OcultarPorPlataforma::awake() {
    gameObject()->setActive(!ocultaEn(plataforma::actual()));
}
