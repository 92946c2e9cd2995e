#include "tools/pilotoPiques.h"

#include "dragrace/juego400mts.h"
#include "estado/Acciones.h"
#include "estado/PerfilJugador.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Perfil.h"
#include "estado/Pique.h"
#include <string>

namespace {
Button* botonLlamado(const std::string& nombre) {
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->name == nombre && o->activeInHierarchy())
            if (auto* b = o->getComponent<Button>()) return b;
    return nullptr;
}
} // namespace

void pilotoPiques::pulsar(const char* nombreBoton, const char* operacion, int argumento) {
    // A tap on the screen's button where there is one; the director's operation on a bare screen.
    if (Button* b = botonLlamado(nombreBoton)) {
        if (b->isInteractable()) b->click();
        // A button that is found but not interactable still ends the tap here, so the director is
        // not called in its place.
        return;
    }
    if (juego400mts* d = juego400mts::director()) {
        if (argumento < 0)
            callOperation(*d, operacion);
        else
            callOperation(*d, operacion, argumento);
    }
}

void pilotoPiques::apostar() {
    const int id = manual ? 3 : 0;
    if (!perfil.alcanzaPara(juego400mts::apuestaDe(id))) return;
    if (Button* b = botonLlamado(manual ? "ApuestaBajaManual" : "ApuestaBajaAutomatica")) {
        b->click();
        return;
    }
    if (juego400mts* d = juego400mts::director()) d->apuestaBaja(!manual);
}

void pilotoPiques::acelerar(bool pisar) {
    // Only a change of pedal state is injected, so callers may ask for the same state every frame.
    if (pisar == acelerando_) return;
    acelerando_ = pisar;
    Actions::inject(pisar ? ActionEvent::hold(Accion::Acelerador) : ActionEvent::release(Accion::Acelerador));
}

void pilotoPiques::update() {
    if (!perfil.juegoActivo || !juego400mts::director()) return;
    if (!pique.ApuestaAceptada) {
        apostar();
        return;
    }
    const float p = pique.porcentajeTacometro;
    if (pique.tiempoParaIniciar > 0) {
        // Revs held just under full scale, so the launch starts with a clean change.
        if (p < revolucionesMin) acelerar(true);
        if (p > revolucionesMax) acelerar(false);
        return;
    }
    // Past full scale the engine takes damage every second; in top gear, where there is no
    // change to make, it is held in the window.
    if (p >= revolucionesTope)
        acelerar(false);
    else if (p < cambioEn)
        acelerar(true);

    switch (fase_) {
    case 1:
        Actions::inject(ActionEvent::press(Accion::CambioArriba));
        fase_ = 2;
        break;
    case 2:
        Actions::inject(ActionEvent::release(Accion::Embrague));
        fase_ = 0;
        break;
    default:
        if (p >= cambioEn && p < 1 && pique.velocidadCaja != marchaPedida_) {
            marchaPedida_ = pique.velocidadCaja;
            if (manual) {
                Actions::inject(ActionEvent::hold(Accion::Embrague));
                fase_ = 1;
            } else {
                Actions::inject(ActionEvent::press(Accion::CambioArriba));
            }
        }
        break;
    }

    const float t = carrera.tiempo;
    if (t >= nitro0 && carrera.poderes[0] == 1) pulsar("ButtonPoder0", "activarPoder", 0);
    if (t >= nitro1 && !carrera.nitroActivo && carrera.poderes[1] == 1)
        pulsar("ButtonPoder1", "activarPoder", 1);
}
