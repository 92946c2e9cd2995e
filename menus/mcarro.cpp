#include "menus/mcarro.h"

#include "estado/Mensajes.h"
#include "platform/core/Scene.h"
#include "race/variablesGolbales.h"

void mcarro::start() {
    variablesGolbales::estado = "menuCarro";
    if (GameObject* p = publicidad.get()) p->sendMessage(mensajes::showBanner);
}

void mcarro::atras() {
    Scenes::load("MenuPrincipal");
}
