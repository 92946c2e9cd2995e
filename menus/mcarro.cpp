/*
 * Records the garage as the screen state, then messages the banner object if there is one.
 */
#include "menus/mcarro.h"

#include "platform/core/Scene.h"
#include "race/variablesGolbales.h"

void mcarro::start() {
    variablesGolbales::estado = "menuCarro";
    if (GameObject* p = publicidad.get()) p->sendMessage("showBanner");
}

void mcarro::atras() {
    Scenes::load("MenuPrincipal");
}
