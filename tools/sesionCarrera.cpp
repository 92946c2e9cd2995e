#include "tools/sesionCarrera.h"

#include "levels/mnivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/PerfilJugador.h"
#include "race/juego.h"
#include "race/variablesGolbales.h"
#include "scenes/Escenas.h"

#include <cstdio>

bool sesionCarrera::preparar(const std::string& escena, std::optional<int> modo, std::optional<int> nivel,
                             std::string& error) {
    if (!Scenes::has(escena)) {
        error = "there is no scene called '" + escena + "'";
        return false;
    }
    // As a player gets there: the first screen brings up the profile and the texts, the
    // mode menu sets the mode, the level screen builds the level, then its screen opens.
    Scenes::load(primeraEscena);
    Engine::step();
    if (modo) variablesGolbales::modoJuego = *modo;
    if (nivel && !mnivel::elegirNivel(*nivel)) {
        error = "there is no level " + std::to_string(*nivel) +
                " (levels are 0 to 40 and the arcade zones 81 to 86)";
        return false;
    }
    creditoInicial = PerfilJugador::credito;
    Scenes::load(escena);
    return true;
}

ResultadoCarrera sesionCarrera::correr(float maxSegundos, long long maxFrames, std::function<bool()> parar) {
    ResultadoCarrera r;
    // Real seconds, so a race left paused still meets its limit.
    const float inicio = Time::unscaledTime;
    // The race ends inside a frame and is evaluated in that same frame.
    while (!juego::finJuego) {
        if (maxFrames > 0 && r.frames >= maxFrames) break;
        if (maxSegundos > 0 && Time::unscaledTime - inicio >= maxSegundos) break;
        Engine::step();
        ++r.frames;
        if (parar && parar()) {
            r.detenida = true;
            break;
        }
    }
    // A moment that comes with the end (its menu settling) still has a little time.
    for (int extra = 0; parar && !r.detenida && juego::finJuego && extra < 120; ++extra) {
        Engine::step();
        ++r.frames;
        r.detenida = parar();
    }
    ResultadoCarrera ahora = resultado();
    ahora.frames = r.frames;
    ahora.detenida = r.detenida;
    return ahora;
}

ResultadoCarrera sesionCarrera::resultado() {
    ResultadoCarrera r;
    r.final = !juego::finJuego ? "none" : juego::vida <= 0 ? "crash" : "finish";
    r.tiempo = juego::tiempo;
    r.recorrido = juego::recorrido;
    r.toques = juego::toquesPartida;
    r.poderes = juego::poderesPartida;
    r.monedas = juego::creditosPartida;
    r.puntos = juego::puntosPartida;
    r.creditosGanados = PerfilJugador::credito - creditoInicial;
    return r;
}

namespace {
// True in the frame `valor` moves the way `cambio` says. It compares frame to frame, so what
// an earlier race left in the statics never counts as a change.
template <class Cambio> std::function<bool()> vigilar(const int& valor, Cambio cambio) {
    return [&valor, cambio, antes = std::optional<int>()]() mutable {
        const bool movio = antes && cambio(valor, *antes) && !juego::finJuego;
        antes = valor;
        return movio;
    };
}

// True once `estado` has held for half a second of real time, long enough for the panel it
// opens to finish fading in.
std::function<bool()> asentado(bool (*estado)()) {
    return [estado, desde = std::optional<float>()]() mutable {
        if (!estado()) {
            desde.reset();
            return false;
        }
        if (!desde) desde = Time::unscaledTime;
        return Time::unscaledTime - *desde >= sesionCarrera::asentar;
    };
}
} // namespace

std::function<bool()> sesionCarrera::momento(const std::string& nombre) {
    if (nombre == "end") return asentado([] { return juego::finJuego; });
    if (nombre == "pause") return asentado([] { return !PerfilJugador::juegoActivo && !juego::finJuego; });
    if (nombre == "hit") return vigilar(juego::vida, std::less<int>());
    if (nombre == "power-up") return vigilar(juego::poderesPartida, std::greater<int>());
    return {};
}

const std::vector<std::string>& sesionCarrera::momentos() {
    static const std::vector<std::string> nombres = {"end", "hit", "power-up", "pause"};
    return nombres;
}

std::string sesionCarrera::resumen(const ResultadoCarrera& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "race: ending=%s time=%.2fs distance=%.1fm touches=%d power-ups=%d coins=%d points=%d "
                  "credits=%+d",
                  r.final.c_str(), r.tiempo, r.recorrido, r.toques, r.poderes, r.monedas, r.puntos,
                  r.creditosGanados);
    // Credits that did not reach the disk are not the player's yet: say so.
    if (!PerfilJugador::guardadoEnDisco()) return std::string(buf) + " (credits not saved)";
    return buf;
}
