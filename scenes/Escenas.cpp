#include "scenes/Escenas.h"

#include "components/ConfiguracionRendimientoV1.h"
#include "contenido/Dibujos.h"
#include "contenido/DibujosControles.h"
#include "contenido/DibujosMenu.h"
#include "estado/Pantallas.h"
#include "menus/DevFunctions.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"
#include "scenes/Estilo.h"
#include "scenes/SonidoEscena.h"

void construirMenuPrincipal(Scene& escena);
void construirMenuModoJuego(Scene& escena);
void construirMenuSeleccionNivel(Scene& escena);
void construirMenuSeleccionZona(Scene& escena);
void construirDesarrollo(Scene& escena);
void construirDesarrolloModo(Scene& escena);
void construirMenuCarro(Scene& escena);
void construirAutopista(Scene& escena);
void construirRural(Scene& escena);
void construirCiudad(Scene& escena);
void construirMontana(Scene& escena);
void construirDesierto(Scene& escena);
void construirMontanaNevada(Scene& escena);
void construirTransCiudad(Scene& escena);
void construirCarreras400mts(Scene& escena);
void construirMenuMejoras(Scene& escena);
void construirMenuTransporte(Scene& escena);
void construirPrototipo(Scene& escena);
void construirTienda(Scene& escena);
void construirConsentimiento(Scene& escena);
void construirBancoEfectos(Scene& escena);

namespace {
enum class Musica { Ninguna, Menu, Garaje, Carrera, Pique };

// The menu screens slow down when idle; the developer setting shows the frame counter.
void gobernador(Scene& s) {
    auto& g = s.create("ConfiguracionRendimiento")->addComponent<ConfiguracionRendimientoV1>();
    if (!DevFunctions::habilitado()) return;
    GameObject* lienzo = s.create("CanvasRendimiento");
    auto& c = lienzo->addComponent<Canvas>();
    c.screenMatch = Canvas::ScreenMatch::Expand;
    c.sortingOrder = 100;
    lienzo->addComponent<RectTransform>().stretch();
    GameObject* o =
        estilo::elemento(s, lienzo, "fps", estilo::abajoIzq, estilo::abajoIzq, {8, -8}, {140, 28});
    g.fps = &estilo::etiqueta(s, o, "Texto", "", 20, TextAnchor::MiddleLeft, estilo::textoSuave);
    g.fps->raycastTarget = false;
}

// Every screen's buttons click, whoever built them, and each screen has its music.
SceneBuilder conSonido(void (*construir)(Scene&), Musica musica) {
    return [construir, musica](Scene& s) {
        construir(s);
        sonidoEscena::clicsEnBotones(s);
        if (musica == Musica::Menu) sonidoEscena::musicaMenu(s, sonidoEscena::Menu);
        if (musica == Musica::Garaje) sonidoEscena::musicaMenu(s, sonidoEscena::Garaje);
        if (musica == Musica::Carrera || musica == Musica::Pique) sonidoEscena::musicaCarrera(s);
        if (musica == Musica::Carrera) sonidoEscena::motorCarrera(s);
        if (musica == Musica::Pique) sonidoEscena::motorPique(s);
        if (musica == Musica::Menu || musica == Musica::Garaje || musica == Musica::Ninguna) gobernador(s);
    };
}
} // namespace

void registerGameScenes() {
    registrarDibujos();
    registrarDibujosControles();
    registrarDibujosMenu();
    Scenes::add(pantallas::menuPrincipal, conSonido(&construirMenuPrincipal, Musica::Menu));
    Scenes::add(pantallas::menuModoJuego, conSonido(&construirMenuModoJuego, Musica::Menu));
    Scenes::add(pantallas::menuSeleccionNivel, conSonido(&construirMenuSeleccionNivel, Musica::Menu));
    Scenes::add(pantallas::menuSeleccionZona, conSonido(&construirMenuSeleccionZona, Musica::Menu));
    Scenes::add(pantallas::desarrollo, conSonido(&construirDesarrollo, Musica::Ninguna));
    Scenes::add(pantallas::desarrolloModo, conSonido(&construirDesarrolloModo, Musica::Ninguna));
    Scenes::add(pantallas::menuCarro, conSonido(&construirMenuCarro, Musica::Garaje));
    Scenes::add(pantallas::autopista, conSonido(&construirAutopista, Musica::Carrera));
    Scenes::add(pantallas::rural, conSonido(&construirRural, Musica::Carrera));
    Scenes::add(pantallas::ciudad, conSonido(&construirCiudad, Musica::Carrera));
    Scenes::add(pantallas::montana, conSonido(&construirMontana, Musica::Carrera));
    Scenes::add(pantallas::desierto, conSonido(&construirDesierto, Musica::Carrera));
    Scenes::add(pantallas::montanaNevada, conSonido(&construirMontanaNevada, Musica::Carrera));
    Scenes::add(pantallas::transCiudad, conSonido(&construirTransCiudad, Musica::Carrera));
    Scenes::add(pantallas::carreras400mts, conSonido(&construirCarreras400mts, Musica::Pique));
    Scenes::add(pantallas::menuMejoras, conSonido(&construirMenuMejoras, Musica::Garaje));
    Scenes::add(pantallas::menuTransporte, conSonido(&construirMenuTransporte, Musica::Garaje));
    Scenes::add(pantallas::prototipo, conSonido(&construirPrototipo, Musica::Carrera));
    Scenes::add(pantallas::tienda, conSonido(&construirTienda, Musica::Menu));
    Scenes::add(pantallas::consentimiento, conSonido(&construirConsentimiento, Musica::Menu));
    Scenes::add(pantallas::bancoEfectos, conSonido(&construirBancoEfectos, Musica::Ninguna));
}
