// The main menu. Being the first screen, it carries the objects that bring up the
// process-wide state: the shared tables, the prices and the profile.
#include "components/manejadorAudioMixer.h"
#include "estado/Global.h"
#include "estado/Pantallas.h"
#include "estado/PerfilJugador.h"
#include "estado/Textos.h"
#include "estado/costo.h"
#include "estado/idioma.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "localisation/cambiarIdioma.h"
#include "menus/manejadorMenu.h"
#include "menus/menu.h"
#include "menus/menuManager.h"
#include "monetisation/textosAnuncios.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/CamaraInclinada.h"
#include "scenes/EstadoGlobal.h"
#include "scenes/Estilo.h"
#include "scenes/Monetizacion.h"
#include "scenes/PanelSonido.h"
#include "scenes/PanelesMenu.h"
#include "scenes/Vitrinas.h"

using namespace estilo;
using namespace paneles;

namespace {

// Sets up the shared state first and then builds two panels, the start panel and the credits,
// whose buttons swap one for the other through the menuManager. Buttons that leave the screen go
// through the manejadorMenu that this helper fetches from the manager's object. Captions are
// functions over the text tables and the sound switch, so a new language or sound setting needs no
// rebuilding of the panel. Both panels exist before either is filled, because each has a button
// that points at the other.
manejadorMenu* controladorDe(menuManager& m) {
    return m.getComponent<manejadorMenu>();
}

void construirInicio(Scene& s, GameObject* panel, menuManager& m, GameObject* panelCreditos,
                     GameObject* panelAjustes) {
    manejadorMenu* c = controladorDe(m);
    // The buttons keep to the left; the road and the car fill the rest.
    GameObject* columna = elemento(s, panel, "Botones", izq, izq, {56, 70}, {520, 480});
    rotular(boton(s, columna, "ButtonJugar", arriba, arriba, {0, 0}, {520, 120}, acentoVerde, "x",
                  [c] { c->cambiarScena(pantallas::menuModoJuego); }),
            [] { return textosMenu::texto("jugar"); });
    // The first thing to press is the largest word on the screen after the name.
    columna->transform().find("ButtonJugar/Texto")->gameObject()->getComponent<Label>()->fontSize =
        letraSubtitulo;
    rotular(boton(s, columna, "ButtonJuegoRapido", arriba, arriba, {0, 140}, {520, 100}, acentoNaranja, "x",
                  [c] { c->cambiarScena(pantallas::juegoRapido); }),
            [] { return textos.juegoRapido; });

    GameObject* fila = elemento(s, columna, "Opciones", arriba, arriba, {0, 264}, {520, 96});
    auto& idiomaBoton =
        boton(s, fila, "ButtonIdioma", {0, 0.5f}, {0, 0.5f}, {0, 0}, {168, 96}, acentoAzul, "x", {});
    auto& cambiar = idiomaBoton.gameObject()->addComponent<cambiarIdioma>();
    // The button names the language in itself rather than by a flag.
    cambiar.imagenesIdioma = {"es", "en", "fr", "pt", "de"};
    idiomaBoton.addListener([&cambiar] {
        cambiar.proximoIdioma();
        PerfilJugador::guardarPerfil();
    });
    rotular(idiomaBoton, [] { return textos.idiomaActual; });
    auto& sonido = boton(s, fila, "ButtonSonido", centro, centro, {0, 0}, {168, 96}, acentoAzul, "x",
                         [] { manejadorAudioMixer::alternarSonido(); });
    rotular(sonido, [] {
        return textosMenu::texto("sonido") + ": " +
               textosMenu::texto(manejadorAudioMixer::sonidoActivado() ? "activado" : "desactivado");
    });
    rotular(boton(s, fila, "ButtonCreditos", {1, 0.5f}, {1, 0.5f}, {0, 0}, {168, 96}, acentoGris, "x",
                  [&m, panelCreditos] { m.ShowMenu(panelDe(panelCreditos)); }),
            [] { return textosMenu::texto("creditosJuego"); });

    // The full sound settings, beside the quick switch.
    rotular(boton(s, panel, "ButtonAjustesSonido", arribaDer, arribaDer, {-24, 96}, {300, 64}, acentoAzul,
                  "x", [&m, panelAjustes] { m.ShowMenu(panelDe(panelAjustes)); }),
            [] { return textosMenu::texto("ajustesSonido"); });
    // Under the settings, so the logo keeps the top left.
    rotular(boton(s, panel, "ButtonTienda", arribaDer, arribaDer, {-24, 172}, {300, 64}, acentoVerde, "x",
                  [] { monetizacion::abrirTienda(pantallas::menuPrincipal); }),
            [] { return textosAnuncios::texto("tienda"); });

    // The profile upgrades and the transport offers.
    GameObject* fila2 = elemento(s, columna, "Perfil", arriba, arriba, {0, 384}, {520, 84});
    rotular(boton(s, fila2, "ButtonMejoras", {0, 0.5f}, {0, 0.5f}, {0, 0}, {256, 84}, acentoGris, "x",
                  [c] { c->cambiarScena(pantallas::menuMejoras); }),
            [] { return textos.mejoraPerfil; });
    rotular(boton(s, fila2, "ButtonTransporte", {1, 0.5f}, {1, 0.5f}, {0, 0}, {256, 84}, acentoGris, "x",
                  [c] {
                      // A delivery pays only in story mode.
                      global.modoJuego = ModoJuego::Historia;
                      c->cambiarScena(pantallas::menuTransporte);
                  }),
            [] { return textos.transporte; });
}

void construirCreditos(Scene& s, GameObject* panel, menuManager& m, GameObject* panelInicio) {
    // Tall enough for both names and their addresses, the store links and the Close button.
    GameObject* c = caja(s, panel, {640, 580});
    palabra(etiqueta(s, elemento(s, c, "Titulo", arriba, arriba, {0, 24}, {560, 56}), "Texto", "", 40),
            "creditosJuego");
    Label& texto =
        etiqueta(s, elemento(s, c, "Nombres", centro, centro, {0, -50}, {560, 260}), "Texto", "", 26);
    textoVivo(texto, [] { return textos.desarrollador + "\n\n" + textos.disenno; });
    auto cerrar = [&m, panelInicio] { m.ShowMenu(panelDe(panelInicio)); };
    // The back key closes the panel as Cerrar does, instead of reaching the screen and quitting.
    if (menu* p = panelDe(panel)) p->alAtras = cerrar;
    rotular(boton(s, c, "ButtonCerrar", abajo, abajo, {0, -24}, {280, 80}, acentoAzul, "x", cerrar),
            [] { return textosMenu::texto("cerrar"); });
    // Where a player who liked the game looks for its page.
    monetizacion::enlacesTienda(s, c, abajo, abajo, {0, -124});
}

} // namespace

void construirMenuPrincipal(Scene& escena) {
    crearEstadoGlobal(escena);
    monetizacion::compras(escena, "compras");

    menuManager& m = controlador(escena, pantallas::salir);
    vitrinas::fondoVivo(escena);
    GameObject* canvas = lienzoSobreEscena(escena);
    logo(escena, canvas, arribaIzq, arribaIzq, {56, 28}, 104);
    contadorCreditos(escena, canvas);
    GameObject* perfil = elemento(escena, canvas, "Perfil", arribaDer, arribaDer, {-280, 24}, {300, 56});
    imagen(perfil, "panel", panelOscuro).raycastTarget = false;
    icono(escena, perfil, "icono_nivel", 36);
    palabra(etiqueta(escena, elemento(escena, perfil, "Nombre", {0, 0.5f}, {0, 0.5f}, {54, 0}, {180, 56}),
                     "Texto", "", letraTexto, TextAnchor::MiddleLeft),
            "nivelPerfil");
    clave(etiqueta(escena, elemento(escena, perfil, "Nivel", {1, 0.5f}, {1, 0.5f}, {-16, 0}, {60, 56}),
                   "Texto", "", 26, TextAnchor::MiddleRight),
          "nivelActual");

    GameObject* inicio = panelMenu(escena, canvas, "PanelInicio", true);
    GameObject* creditos = panelMenu(escena, canvas, "PanelCreditos", false);
    GameObject* ajustes = panelSonido(escena, canvas, [&m, inicio] { m.ShowMenu(panelDe(inicio)); });
    construirInicio(escena, inicio, m, creditos, ajustes);
    construirCreditos(escena, creditos, m, inicio);
    m.menuActual = panelDe(inicio);
    camaraMenuInclinada(escena);
}
