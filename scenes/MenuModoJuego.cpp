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
#include "scenes/Vitrinas.h"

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
    vitrinas::fondoVivo(escena, Zona::Desierto);
    GameObject* canvas = lienzoSobreEscena(escena);
    textoVivo(titulo(escena, canvas, ""), [] { return textos.modoDeJuegoTitulo; });
    contadorCreditos(escena, canvas);

    GameObject* panel = panelMenu(escena, canvas, "PanelModos", true);
    GameObject* fila = elemento(escena, panel, "Modos", centro, centro, {0, 0}, {1080, 300});
    struct Modo {
        const char* nombre;
        Vec2 ancla;
        Color color;
        Zona zona;
        std::function<std::string()> texto;
        // What the mode is, in a sentence under its name.
        const char* descripcion;
        std::function<void()> accion;
    };
    const Modo modos[] = {
        {"ButtonHistoria",
         {0, 0.5f},
         acentoVerde,
         Zona::Autopista,
         [] { return textosMenu::texto("historia"); },
         "descHistoria",
         [c] {
             c->setModoDeJuego(ModoJuego::Historia);
             c->cambiarScena(trasElegirModo(ModoJuego::Historia));
         }},
        {"ButtonArcade",
         {0.5f, 0.5f},
         acentoAzul,
         Zona::Desierto,
         [] { return textos.arcade; },
         "descArcade",
         [c] {
             c->setModoDeJuego(ModoJuego::Arcade);
             c->cambiarScena(trasElegirModo(ModoJuego::Arcade));
         }},
        {"ButtonJuegoRapido",
         {1, 0.5f},
         acentoNaranja,
         Zona::Ciudad,
         [] { return textos.juegoRapido; },
         "descJuegoRapido",
         [c] { c->cambiarScena(pantallas::juegoRapido); }},
    };
    for (const Modo& modo : modos) {
        // Each mode shows the road it opens on, with its accent colour along the top.
        Button& b = botonConImagen(escena, fila, modo.nombre, modo.ancla, modo.ancla, {0, 0}, {340, 300},
                                   vitrinas::miniatura(modo.zona), "x", modo.accion);
        rotular(b, modo.texto);
        b.transform().find("Texto")->gameObject()->getComponent<Label>()->fontSize = letraSubtitulo;
        imagen(elemento(escena, b.gameObject(), "Acento", arriba, arriba, {0, 0}, {340, 10}), "panel",
               modo.color)
            .raycastTarget = false;
        // What the mode is hangs under its picture, where it hides none of the road.
        GameObject* d = elemento(escena, b.gameObject(), "Descripcion", abajo, arriba, {0, 12}, {340, 84});
        imagen(d, "panel", panelOscuro).raycastTarget = false;
        Label& texto = etiqueta(escena, d, "Texto", "", 22, TextAnchor::MiddleCenter);
        texto.wrap = true;
        palabra(texto, modo.descripcion);
    }
    rotular(boton(escena, canvas, "ButtonAtras", abajoIzq, abajoIzq, {24, -24}, {220, 88}, acentoGris, "x",
                  [c] { c->cambiarScena(pantallas::menuPrincipal); }),
            [] { return textosMenu::texto("atras"); });
    m.menuActual = panelDe(panel);
}
