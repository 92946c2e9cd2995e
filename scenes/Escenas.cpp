#include "scenes/Escenas.h"

#include "contenido/Dibujos.h"
#include "platform/core/Scene.h"
#include "estado/Pantallas.h"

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
    Scenes::add(pantallas::menuPrincipal, &construirMenuPrincipal);
    Scenes::add(pantallas::menuModoJuego, &construirMenuModoJuego);
    Scenes::add(pantallas::menuSeleccionNivel, &construirMenuSeleccionNivel);
    Scenes::add(pantallas::menuSeleccionZona, &construirMenuSeleccionZona);
    Scenes::add(pantallas::desarrollo, &construirDesarrollo);
    Scenes::add(pantallas::desarrolloModo, &construirDesarrolloModo);
    Scenes::add(pantallas::menuCarro, &construirMenuCarro);
    Scenes::add(pantallas::autopista, &construirAutopista);
    Scenes::add(pantallas::rural, &construirRural);
    Scenes::add(pantallas::ciudad, &construirCiudad);
    Scenes::add(pantallas::montana, &construirMontana);
    Scenes::add(pantallas::desierto, &construirDesierto);
    Scenes::add(pantallas::montanaNevada, &construirMontanaNevada);
    Scenes::add(pantallas::transCiudad, &construirTransCiudad);
    Scenes::add(pantallas::carreras400mts, &construirCarreras400mts);
    Scenes::add(pantallas::menuMejoras, &construirMenuMejoras);
    Scenes::add(pantallas::menuTransporte, &construirMenuTransporte);
    Scenes::add(pantallas::prototipo, &construirPrototipo);
}
