#include "scenes/Escenas.h"

#include "contenido/Dibujos.h"
#include "contenido/DibujosMenu.h"
#include "estado/Pantallas.h"
#include "platform/core/Scene.h"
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

namespace {
enum class Musica { Ninguna, Menu, Garaje, Carrera, Pique };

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
    };
}
} // namespace

void registerGameScenes() {
    registrarDibujos();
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
}
