// The game-mode choice: story and arcade lead to the garage (or, in a build without one,
// straight to what the garage's play action opens), quick play starts at once.
#include "estado/ModoJuego.h"
#include "estado/Pantallas.h"
#include "estado/Textos.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "menus/manejadorMenu.h"
#include "menus/menuManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/PanelesMenu.h"

using namespace estilo;
using namespace paneles;

namespace {
// The garage's play action opens level selection in story mode and zone selection in arcade.
std::string trasElegirModo(ModoJuego modo) {
    if (Scenes::has(pantallas::menuCarro)) return pantallas::menuCarro;
    return modo == ModoJuego::Historia ? pantallas::menuSeleccionNivel : pantallas::menuSeleccionZona;
}
} // namespace

void construirMenuModoJuego(Scene& escena) {
    menuManager& m = controlador(escena, pantallas::menuPrincipal);
    manejadorMenu* c = m.getComponent<manejadorMenu>();
    GameObject* canvas = lienzo(escena);
    textoVivo(titulo(escena, canvas, ""), [] { return textos.modoDeJuegoTitulo; });
    contadorCreditos(escena, canvas);

    GameObject* panel = panelMenu(escena, canvas, "PanelModos", true);
    GameObject* fila = elemento(escena, panel, "Modos", centro, centro, {0, 0}, {1080, 300});
    struct Modo {
        const char* nombre;
        Vec2 ancla;
        Color color;
        std::function<std::string()> texto;
        // What the mode is, in a sentence under its name.
        const char* descripcion;
        std::function<void()> accion;
    };
    const Modo modos[] = {
        {"ButtonHistoria",
         {0, 0.5f},
         acentoVerde,
         [] { return textosMenu::texto("historia"); },
         "descHistoria",
         [c] {
             c->setModoDeJuego(ModoJuego::Historia);
             c->cambiarScena(trasElegirModo(ModoJuego::Historia));
         }},
        {"ButtonArcade",
         {0.5f, 0.5f},
         acentoAzul,
         [] { return textos.arcade; },
         "descArcade",
         [c] {
             c->setModoDeJuego(ModoJuego::Arcade);
             c->cambiarScena(trasElegirModo(ModoJuego::Arcade));
         }},
        {"ButtonJuegoRapido",
         {1, 0.5f},
         acentoNaranja,
         [] { return textos.juegoRapido; },
         "descJuegoRapido",
         [c] { c->cambiarScena(pantallas::juegoRapido); }},
    };
    for (const Modo& modo : modos) {
        Button& b = boton(escena, fila, modo.nombre, modo.ancla, modo.ancla, {0, 0}, {340, 300}, modo.color,
                          "x", modo.accion);
        rotular(b, modo.texto);
        Label& nombre = *b.transform().find("Texto")->gameObject()->getComponent<Label>();
        nombre.fontSize = 48;
        nombre.gameObject()->getComponent<RectTransform>()->anchoredPosition = {0, -40};
        GameObject* d = elemento(escena, b.gameObject(), "Descripcion", abajo, abajo, {0, -16}, {300, 96});
        Label& texto = etiqueta(escena, d, "Texto", "", 22, TextAnchor::MiddleCenter);
        texto.wrap = true;
        palabra(texto, modo.descripcion);
    }
    rotular(boton(escena, canvas, "ButtonAtras", abajoIzq, abajoIzq, {24, -24}, {220, 88}, acentoGris, "x",
                  [c] { c->cambiarScena(pantallas::menuPrincipal); }),
            [] { return textosMenu::texto("atras"); });
    m.menuActual = panelDe(panel);
}
