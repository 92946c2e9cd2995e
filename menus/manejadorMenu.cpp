#include "menus/manejadorMenu.h"

#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "estado/variablesGolbales.h"

#include <array>
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"

namespace {
struct ZonaRapida {
    int id;
    const char* escena;
};
// The desert and the snowy mountain are never drawn for quick play.
constexpr std::array<ZonaRapida, 4> zonasRapidas{
    {{81, "autopista"}, {82, "rural"}, {83, "ciudad"}, {84, "montana"}}};
} // namespace

void manejadorMenu::cambiarScena(const std::string& scena) {
    if (scena == "juegoRapido") {
        global.modoJuego = ModoJuego::JuegoRapido;
        const ZonaRapida z = zonasRapidas[static_cast<std::size_t>(Random::range(0, 4))];
        nivelEnCurso.nivelID = z.id;
        Scenes::load(z.escena);
        return;
    }
    // Quick play has no garage (only this spelling is refused, as the buttons write it).
    if (scena == "MenuCarro" && global.modoJuego == ModoJuego::JuegoRapido) return;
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
    if (atras == "salir") {
        if (alSalir) alSalir();
        return false;
    }
    cambiarScena(atras);
    return false;
}
