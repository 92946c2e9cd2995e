// Arcade zone selection: the six zones, each with its best points; a zone starts after the
// loading panel.
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "levels/Nivel.h"
#include "levels/mzonaarcade.h"
#include "menus/manejadorMenu.h"
#include "menus/menuManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/PanelesMenu.h"
#include "scenes/Vitrinas.h"

#include "estado/Pantallas.h"
#include "estado/Textos.h"
#include <memory>

using namespace estilo;
using namespace paneles;

namespace {

struct ZonaArcade {
    const char* escena;
    std::function<std::string()> nombre;
    Color color;
};

std::string atrasDeSeleccion() {
    return Scenes::has(pantallas::menuCarro) ? pantallas::regresoAMenuCarro : pantallas::menuModoJuego;
}

} // namespace

void construirMenuSeleccionZona(Scene& escena) {
    menuManager& m = controlador(escena, atrasDeSeleccion());
    manejadorMenu* c = m.getComponent<manejadorMenu>();
    auto& pantalla = escena.create("mzonaarcade")->addComponent<mzonaarcade>();
    vitrinas::fondoVivo(escena, Zona::Montana);
    GameObject* canvas = lienzoSobreEscena(escena);
    contadorCreditos(escena, canvas);

    GameObject* lista = panelMenu(escena, canvas, "PanelZonas", true);
    auto elegida = std::make_shared<std::string>(pantallas::autopista);
    GameObject* carga = panelCarga(
        escena, canvas, [&pantalla, elegida] { pantalla.IniciarJuego(*elegida); },
        [elegida] { return vitrinas::zonaDeEscena(*elegida); });
    GameObject* proximamente = panelProximamente(escena, canvas, [&m, lista] { m.ShowMenu(panelDe(lista)); });

    palabra(titulo(escena, lista, ""), "seleccionZona");
    const ZonaArcade zonas[] = {
        {pantallas::autopista, [] { return textos.zonaAutoPista; }, {0.16f, 0.48f, 0.9f, 1}},
        {pantallas::rural, [] { return textos.zonaCampo; }, {0.2f, 0.62f, 0.3f, 1}},
        {pantallas::ciudad, [] { return textos.zonaCiudad; }, {0.55f, 0.35f, 0.8f, 1}},
        {pantallas::montana, [] { return textos.zonaMontana; }, {0.45f, 0.38f, 0.3f, 1}},
        {pantallas::desierto, [] { return textosMenu::texto("zonaDesierto"); }, {0.85f, 0.6f, 0.25f, 1}},
        {pantallas::montanaNevada, [] { return textosMenu::texto("zonaNevada"); }, {0.45f, 0.65f, 0.8f, 1}},
    };
    GameObject* rejilla =
        elemento(escena, lista, "Zonas", centro, centro, {0, 20}, {3 * 360 - 24, 2 * 220 - 24});
    int i = 0;
    for (const ZonaArcade& z : zonas) {
        const Vec2 pos{static_cast<float>(i % 3) * 360, static_cast<float>(i / 3) * 220};
        const std::string nombre = z.escena;
        Button& b =
            botonConImagen(escena, rejilla, std::string("ButtonZona_") + z.escena, arribaIzq, arribaIzq, pos,
                           {336, 196}, vitrinas::miniatura(vitrinas::zonaDeEscena(nombre)), "x",
                           [&m, carga, proximamente, elegida, nombre] {
                               *elegida = nombre;
                               if (Scenes::has(nombre))
                                   mostrarCarga(m, carga);
                               else
                                   m.ShowMenu(panelDe(proximamente));
                           });
        rotular(b, z.nombre);
        // The zone's own colour along the top, as the mode cards carry theirs.
        imagen(elemento(escena, b.gameObject(), "Acento", arriba, arriba, {0, 0}, {336, 8}), "panel", z.color)
            .raycastTarget = false;
        ++i;
    }
    rotular(boton(escena, lista, "ButtonAtras", abajoIzq, abajoIzq, {24, -24}, {220, 88}, acentoGris, "x",
                  [c] { c->cambiarScena(atrasDeSeleccion()); }),
            [] { return textosMenu::texto("atras"); });
    m.menuActual = panelDe(lista);
}
