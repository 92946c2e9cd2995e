#include "scenes/Escenas.h"

#include "contenido/Dibujos.h"
#include "platform/core/Scene.h"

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

void registerGameScenes() {
    registrarDibujos();
    Scenes::add("MenuPrincipal", &construirMenuPrincipal);
    Scenes::add("menuModoJuego", &construirMenuModoJuego);
    Scenes::add("MenuSeleccionNivel", &construirMenuSeleccionNivel);
    Scenes::add("MenuSeleccionZona", &construirMenuSeleccionZona);
    Scenes::add("desarrollo", &construirDesarrollo);
    Scenes::add("desarrolloModo", &construirDesarrolloModo);
    Scenes::add("MenuCarro", &construirMenuCarro);
    Scenes::add("autopista", &construirAutopista);
    Scenes::add("rural", &construirRural);
    Scenes::add("ciudad", &construirCiudad);
    Scenes::add("montana", &construirMontana);
    Scenes::add("desierto", &construirDesierto);
    Scenes::add("montana_nevada", &construirMontanaNevada);
    Scenes::add("transCiudad", &construirTransCiudad);
    Scenes::add("carreras400mts", &construirCarreras400mts);
    Scenes::add("MenuMejoras", &construirMenuMejoras);
    Scenes::add("MenuTransporte", &construirMenuTransporte);
    Scenes::add("prototipo", &construirPrototipo);
}
