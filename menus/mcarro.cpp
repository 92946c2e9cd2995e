#include "menus/mcarro.h"

#include "platform/core/Scene.h"
#include "estado/variablesGolbales.h"
#include "estado/Global.h"

void mcarro::start() {
    global.estado = "menuCarro";
    if (GameObject* p = publicidad.get()) p->sendMessage("showBanner");
}

void mcarro::atras() {
    Scenes::load("MenuPrincipal");
}
