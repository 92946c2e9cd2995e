#include "menus/manejadorMenu.h"

#include "estado/variablesGolbales.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"

namespace {
// The first arcade zones in order; the desert and the snowy mountain are never drawn for quick play.
constexpr int zonasJuegoRapido = 4;
} // namespace

void manejadorMenu::cambiarScena(const std::string& scena) {
    if (scena == pantallas::juegoRapido) {
        global.modoJuego = ModoJuego::JuegoRapido;
        nivelEnCurso.nivelID = primeraZonaArcade + Random::range(0, zonasJuegoRapido);
        Scenes::load(escenaZonaArcade(nivelEnCurso.nivelID));
        return;
    }
    // Quick play has no garage (only this spelling is refused, as the buttons write it).
    if (scena == pantallas::menuCarro && global.modoJuego == ModoJuego::JuegoRapido) return;
    if (!Scenes::load(scena)) Log::warn("cambiarScena", "no hay escena '" + scena + "'");
}

void manejadorMenu::setModoDeJuego(ModoJuego modo) {
    global.modoJuego = modo;
    Analytics::customEvent("ModoJuego " + std::to_string(numeroDeModo(modo)));
}

void manejadorMenu::setModoDeJuegoPorNumero(int numero) {
    if (const auto modo = modoDeNumero(numero))
        setModoDeJuego(*modo);
    else
        Log::warn("setModoDeJuego", "no hay modo de juego " + std::to_string(numero));
}

bool manejadorMenu::alPulsarAtras() {
    if (atras == pantallas::salir) {
        if (alSalir) alSalir();
        return false;
    }
    cambiarScena(atras);
    return false;
}
