#include "race/carro.h"

#include "components/ReglasCarril.h"
#include "estado/Acciones.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "race/Mensajes.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include <cmath>
#include <string>

namespace {
constexpr float alturaDeCaida = -8;
constexpr int danoPorCaida = 10000000;

// The lane table exists once a screen has started the global state; before that the car
// has nowhere to steer to.
bool posicionDeCarril(int carril, float& z) {
    if (carril < 0 || carril >= static_cast<int>(global.carril.size())) return false;
    z = global.carril[carril];
    return true;
}
} // namespace

carro::carro(int id_) : registroCarro(id_) {}

void carro::moverDerecha() {
    if (carrera.miCarril <= 2) carrera.miCarril += 1;
}

void carro::moverIzquierda() {
    if (carrera.miCarril > 0) carrera.miCarril -= 1;
}

void carro::setCarril(int nuevoCarril) {
    // The garage browser parks its display car with -1; steering to a lane that does not
    // exist would read past the lane table, so the car keeps the lane it has.
    if (nuevoCarril < 0 || nuevoCarril > 3) {
        Log::debug("race", "setCarril: carril fuera de rango " + std::to_string(nuevoCarril));
        return;
    }
    carrera.miCarril = nuevoCarril;
}

int carro::carrilValido() {
    return Mathf::clamp(carrera.miCarril, 0, 3);
}

void carro::moverCarro() {
    // The keys are handled one after the other, so both in one frame cancel out, except from lane
    // 3: right is refused there and left still moves to 2.
    if (Actions::down(Accion::CarrilDerecha)) moverDerecha();
    if (Actions::down(Accion::CarrilIzquierda)) moverIzquierda();
}

void carro::MuertePorCaida() {
    if (transform().position().y < alturaDeCaida) carrera.danoDeChoque(danoPorCaida);
}

void carro::start() {
    carrera.miCarril = 2;
    if (id >= 0 && id < static_cast<int>(perfil.MiCarro.size())) {
        const registroCarro& rec = perfil.MiCarro[id];
        manejo = rec.manejo;
        resitenciaActual = rec.resitenciaActual;
        aceleracion = rec.aceleracion;
        velocidadMaxima = rec.velocidadMaxima;
        nivelManejo = rec.nivelManejo;
        nivelResistencia = rec.nivelResistencia;
        nivelVelocidad = rec.nivelVelocidad;
        nivelParachoque = rec.nivelParachoque;
        nivelNitro = rec.nivelNitro;
        nivelRepara = rec.nivelRepara;
    } else {
        Log::warn("carro", "sin registro para el id " + std::to_string(id));
    }
    carrera.velocidad = 0;
    manejoActual = manejo + manejo * static_cast<float>(nivelManejo) * 0.25f;
    velocidadMaximaActual = truncToInt(static_cast<float>(velocidadMaxima * nivelVelocidad) * 0.1f +
                                       static_cast<float>(velocidadMaxima));
    invokeRepeating(mensajes::MuertePorCaida, 5, 2);
}

void carro::update() {
    FixedReglasInvoke();
}

void carro::FixedReglasInvoke() {
    if (!perfil.juegoActivo) return;
    RigidBody* rb = getComponent<RigidBody>();
    float objetivo = 0;
    if (oponentePiques) {
        if (rb && posicionDeCarril(1, objetivo)) mantenerCarril(*rb, objetivo, manejo * 20, -0.3f);
        enderezar();
        return;
    }
    if (rb && posicionDeCarril(carrilValido(), objetivo))
        mantenerCarril(*rb, objetivo, manejoActual * 30, perfil.presicionManejo);
    moverCarro();
    enderezar();
    acelerar();
}

void carro::mantenerCarril(RigidBody& rb, float objetivo, float fuerza, float estabilizador) {
    reglasCarril::mantenerCarril(transform(), rb, objetivo, fuerza, estabilizador);
}

void carro::enderezar() {
    reglasCarril::enderezar(transform());
}

void carro::acelerar() {
    const int tope = velocidadMaximaActual / 10;
    reglasCarril::acelerar(carrera.velocidad, ultimaAceleracion, aceleracion, static_cast<float>(tope));
}
