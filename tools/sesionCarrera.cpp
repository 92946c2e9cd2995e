#include "tools/sesionCarrera.h"

#include "dragrace/juego400mts.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "levels/mnivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/trasporte.h"
#include "race/juego.h"
#include "scenes/Escenas.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Pantallas.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include "estado/Transporte.h"
#include <cstdio>

bool sesionCarrera::preparar(const std::string& escena, std::optional<int> modo, std::optional<int> nivel,
                             std::string& error) {
    if (!Scenes::has(escena)) {
        error = "there is no scene called '" + escena + "'";
        return false;
    }
    // As a player gets there: the first screen brings up the profile and the texts, the
    // mode menu sets the mode, the level screen builds the level, then its screen opens.
    const std::optional<ModoJuego> modoElegido = modo ? modoDeNumero(*modo) : std::nullopt;
    if (modo && !modoElegido) {
        error =
            "there is no game mode " + std::to_string(*modo) + " (0 quick play, 1 story, 2 arcade, 3 random)";
        return false;
    }
    Scenes::load(primeraEscena);
    Engine::step();
    if (modoElegido) global.modoJuego = *modoElegido;
    if (nivel && !mnivel::elegirNivel(*nivel)) {
        error = "there is no level " + std::to_string(*nivel) +
                " (levels are 0 to 40 and the arcade zones 81 to 86)";
        return false;
    }
    creditoInicial = perfil.credito;
    if (escena == pantallas::transCiudad) {
        // A delivery is driven under a contract: as the transport screen does, the small
        // offer is taken unless one was prepared, and starting it pays and opens the race.
        if (!(transporte.pagoTeorico > 0)) {
            trasporte::abrir();
            trasporte::trasportePequeno();
        }
        if (!trasporte::hayCarroPropio()) {
            error = "a delivery is driven in a car of the player's own, and this profile owns none (buy one "
                    "in the garage first)";
            return false;
        }
        if (!trasporte::iniciarTransporte(&mnivel::elegirNivel)) {
            error = "the delivery contract costs " + std::to_string(truncToInt(transporte.costoReal)) +
                    " credits and the profile has " + std::to_string(perfil.credito);
            return false;
        }
        return true;
    }
    Scenes::load(escena);
    return true;
}

ResultadoCarrera sesionCarrera::correr(float maxSegundos, long long maxFrames, std::function<bool()> parar) {
    ResultadoCarrera r;
    // Real seconds, so a race left paused still meets its limit.
    const float inicio = Time::unscaledTime;
    // The race ends inside a frame and is evaluated in that same frame.
    while (!carrera.finJuego) {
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
    for (int extra = 0; parar && !r.detenida && carrera.finJuego && extra < 120; ++extra) {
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
    r.final = !carrera.finJuego ? "none" : carrera.vida <= 0 ? "crash" : "finish";
    r.tiempo = carrera.tiempo;
    r.recorrido = carrera.recorrido;
    r.toques = carrera.toquesPartida;
    r.poderes = carrera.poderesPartida;
    r.monedas = carrera.creditosPartida;
    // The drag race keeps its points in its own block; the lane race's stay at 0 there.
    r.puntos = juego400mts::director() ? pique.puntosPartida : carrera.puntosPartida;
    r.creditosGanados = perfil.credito - creditoInicial;
    return r;
}

namespace {
// True in the frame `valor` moves the way `cambio` says. It compares frame to frame, so what
// an earlier race left in the statics never counts as a change.
template <class Cambio> std::function<bool()> vigilar(const int& valor, Cambio cambio) {
    return [&valor, cambio, antes = std::optional<int>()]() mutable {
        const bool movio = antes && cambio(valor, *antes) && !carrera.finJuego;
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
    if (nombre == "end") return asentado([] { return carrera.finJuego; });
    if (nombre == "pause") return asentado([] { return !perfil.juegoActivo && !carrera.finJuego; });
    if (nombre == "hit") return vigilar(carrera.vida, std::less<int>());
    if (nombre == "power-up") return vigilar(carrera.poderesPartida, std::greater<int>());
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
    std::string linea = buf;
    if (nivelEnCurso.nivelID == nivelTransporte && transporte.vidaTrasporte > 0) {
        std::snprintf(buf, sizeof buf, " delivery: cargo=%g/%g pay=%d of %d (contract cost %d)",
                      static_cast<double>(transporte.vidaActualTrasporte),
                      static_cast<double>(transporte.vidaTrasporte),
                      r.final == "finish" && global.modoJuego == ModoJuego::Historia ? juego::pagoEntrega()
                                                                                     : 0,
                      truncToInt(transporte.pagoTeorico), truncToInt(transporte.costoReal));
        linea += buf;
    }
    // Credits that did not reach the disk are not the player's yet: say so.
    if (!PerfilJugador::guardadoEnDisco()) linea += " (credits not saved)";
    if (juego400mts::director()) linea += "\n" + juego400mts::resumen();
    return linea;
}
