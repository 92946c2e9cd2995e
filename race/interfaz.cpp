#include "race/interfaz.h"

#include "levels/Nivel.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"

// The pause holds scaled time as the director's pause does; leaving the screen restarts
// it, since the next screen may have no director to do so.
void interfaz::activarPausa() {
    PerfilJugador::juegoActivo = false;
    Time::timeScale = 0;
}

void interfaz::continuar() {
    if (juego::finJuego) return;
    PerfilJugador::juegoActivo = true;
    Time::timeScale = 1;
}

void interfaz::repetirNivel() {
    // An arcade zone's stored name is not always its screen's ("Campo" is raced on "rural").
    const std::string escena = Nivel::esZonaArcade(Nivel::nivelID) ? Nivel::escenaDeCarrera(Nivel::nivelID)
                                                                   : variablesGolbales::nivelActual;
    if (Scenes::load(escena)) Time::timeScale = 1;
}

void interfaz::salir() {
    if (Scenes::load("MenuPrincipal")) Time::timeScale = 1;
}

void interfaz::garaje() {
    if (Scenes::load("MenuCarro")) Time::timeScale = 1;
}

void interfaz::activarPoder(int posicion) {
    juego::usarPoder(posicion);
}
