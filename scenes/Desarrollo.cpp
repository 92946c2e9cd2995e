// The developer screens: the plain main and mode panels, and the developer buttons.
#include "menus/DevFunctions.h"
#include "menus/MensajeDebug.h"
#include "menus/manejadorMenu.h"
#include "menus/mjuego.h"
#include "menus/principal.h"
#include "platform/core/Scene.h"

void construirDesarrollo(Scene& escena) {
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = "MenuPrincipal";
    escena.create("principal")->addComponent<principal>();
    escena.create("DevFunctions")->addComponent<DevFunctions>();
}

void construirDesarrolloModo(Scene& escena) {
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = "MenuPrincipal";
    escena.create("mjuego")->addComponent<mjuego>();
}
