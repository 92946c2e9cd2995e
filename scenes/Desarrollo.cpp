// The developer screens: the plain main and mode panels, and the developer buttons.
#include "estado/Pantallas.h"
#include "menus/DevFunctions.h"
#include "menus/MensajeDebug.h"
#include "menus/manejadorMenu.h"
#include "menus/mjuego.h"
#include "menus/principal.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

void construirDesarrollo(Scene& escena) {
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = pantallas::menuPrincipal;
    escena.create("principal")->addComponent<principal>();
    auto& dev = escena.create("DevFunctions")->addComponent<DevFunctions>();

    // Clearing the store is offered only with the developer setting on; it asks on screen.
    GameObject* canvas = escena.create("Canvas");
    canvas->addComponent<Canvas>().screenMatch = Canvas::ScreenMatch::Expand;
    canvas->addComponent<RectTransform>().stretch();
    GameObject* herramientas =
        estilo::elemento(escena, canvas, "Herramientas", estilo::abajo, estilo::abajo, {0, -40}, {640, 200});
    auto& aviso = herramientas->addComponent<MensajeDebug>();
    aviso.DebugText = &estilo::etiqueta(
        escena,
        estilo::elemento(escena, herramientas, "Mensaje", estilo::arriba, estilo::arriba, {0, 0}, {640, 60}),
        "Texto", "", 26, TextAnchor::MiddleCenter, estilo::textoSuave);
    dev.mensaje = &aviso;
    estilo::boton(escena, herramientas, "ButtonBorrarTodo", estilo::abajo, estilo::abajo, {0, 0}, {420, 90},
                  estilo::acentoNaranja, "Borrar datos guardados", [&dev] { dev.OnClickClearAll(); });
    herramientas->setActive(DevFunctions::habilitado());
}

void construirDesarrolloModo(Scene& escena) {
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = pantallas::menuPrincipal;
    escena.create("mjuego")->addComponent<mjuego>();
}
