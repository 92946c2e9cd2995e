#include "race/interfaz.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "race/juego.h"

// The pause holds scaled time as the director's pause does; leaving the screen restarts
// it, since the next screen may have no director to do so.
void interfaz::activarPausa() {
    perfil.juegoActivo = false;
    Time::timeScale = 0;
}

void interfaz::continuar() {
    if (carrera.finJuego) return;
    perfil.juegoActivo = true;
    Time::timeScale = 1;
}

void interfaz::repetirNivel() {
    // An arcade zone's stored name is not always its screen's ("Campo" is raced on "rural").
    const std::string escena =
        esZonaArcade(nivelEnCurso.nivelID) ? escenaZonaArcade(nivelEnCurso.nivelID) : global.nivelActual;
    if (Scenes::load(escena)) Time::timeScale = 1;
}

void interfaz::salir() {
    if (Scenes::load(pantallas::menuPrincipal)) Time::timeScale = 1;
}

void interfaz::garaje() {
    if (Scenes::load(pantallas::menuCarro)) Time::timeScale = 1;
}

void interfaz::activarPoder(int posicion) {
    juego::usarPoder(posicion);
}
