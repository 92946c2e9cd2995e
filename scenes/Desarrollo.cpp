// The developer screens: the plain main and mode panels, and the developer buttons.
#include "estado/Pantallas.h"
#include "estado/Repeticiones.h"
#include "estado/textosMenu.h"
#include "menus/DevFunctions.h"
#include "menus/MensajeDebug.h"
#include "menus/manejadorMenu.h"
#include "menus/mjuego.h"
#include "menus/principal.h"
#include "monetisation/supersonic.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Offerwall.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"

#include <algorithm>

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

    // The local offerwall: a credit event of 250 with an id of its own, as an offer would pay.
    auto& ofertas = escena.create("supersonic")->addComponent<supersonic>();
    GameObject* fila = estilo::elemento(escena, canvas, "Ofertas", estilo::arribaDer, estilo::arribaDer,
                                        {-24, 24}, {300, 150});
    estilo::boton(escena, fila, "ButtonOfertaPrueba", estilo::arriba, estilo::arriba, {0, 0}, {300, 80},
                  estilo::acentoVerde, "Oferta: +250", [] {
                      static int n = 0;
                      Offerwall::deliverCredit(
                          {"dev-" + Clock::utcNowText() + "-" + std::to_string(++n), {{"Creditsd", "250"}}});
                  });
    estilo::textoVivo(estilo::etiqueta(escena,
                                       estilo::elemento(escena, fila, "UltimoEvento", estilo::abajo,
                                                        estilo::abajo, {0, 0}, {300, 60}),
                                       "Texto", "", 20, TextAnchor::MiddleCenter, estilo::textoSuave),
                      [&ofertas] { return ofertas._lastEvent; });
    // The replays the player saved from a result screen, newest first, each played by a tap.
    constexpr std::size_t mostradas = 4;
    GameObject* lista = estilo::elemento(escena, canvas, "Repeticiones", estilo::arriba, estilo::arriba,
                                         {0, 290}, {640, 250});
    const auto guardadas = repeticiones::guardadas();
    estilo::palabra(estilo::etiqueta(escena,
                                     estilo::elemento(escena, lista, "Titulo", estilo::arriba, estilo::arriba,
                                                      {0, 0}, {640, 40}),
                                     "Texto", "", 28, TextAnchor::MiddleCenter, estilo::textoSuave),
                    guardadas.empty() ? "sinRepeticiones" : "repeticiones");
    for (std::size_t i = 0; i < std::min(guardadas.size(), mostradas); ++i) {
        const std::filesystem::path guion = guardadas[i];
        Button& b = estilo::boton(escena, lista, "ButtonVerRepeticion" + std::to_string(i), estilo::arriba,
                                  estilo::arriba, {0, 48.0f + 50.0f * static_cast<float>(i)}, {520, 44},
                                  estilo::acentoAzul, "", [guion] {
                                      if (repeticiones::ver) repeticiones::ver(guion);
                                  });
        const std::string que = repeticiones::descripcion(guion);
        estilo::etiqueta(escena, b.gameObject(), "Texto", "", 24);
        estilo::rotular(b, [que] { return textosMenu::texto("verNivel") + " " + que; });
        b.interactable = static_cast<bool>(repeticiones::ver);
    }
}

void construirDesarrolloModo(Scene& escena) {
    escena.create("manejadorMenu")->addComponent<manejadorMenu>().atras = pantallas::menuPrincipal;
    escena.create("mjuego")->addComponent<mjuego>();
}
