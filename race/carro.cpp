#include "race/carro.h"

#include "estado/Acciones.h"
#include "platform/core/ProcessState.h"
#include "platform/services/Log.h"
#include "platform/core/Numeric.h"
#include "platform/physics/Physics.h"
#include "platform/core/Time.h"
#include "estado/PerfilJugador.h"
#include "estado/costo.h"
#include "race/juego.h"
#include "estado/variablesGolbales.h"
#include "race/Mensajes.h"

#include <cmath>
#include <string>
#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/Perfil.h"

namespace {
// Half the width of the band around a lane's centre in which the car is only steadied.
constexpr float bandaCarril = 0.2f;
constexpr float giroPorEmpuje = 1.2f;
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
    const float z = transform().position().z;
    const float m = rb.mass;
    const float dt = Time::deltaTime;
    if (z > objetivo + bandaCarril) {
        rb.addForce(Vec3::back() * (m * fuerza * dt), ForceMode::Impulse);
        transform().rotate(Vec3::up(), giroPorEmpuje);
    } else if (z < objetivo - bandaCarril) {
        rb.addForce(Vec3::forward() * (m * fuerza * dt), ForceMode::Impulse);
        transform().rotate(Vec3::up(), -giroPorEmpuje);
    } else if (z > objetivo - bandaCarril && z < objetivo + bandaCarril) {
        // At low frame rates the steadying term would more than cancel the sideways speed
        // and reverse it, so the car would rock inside its lane; it is held at a full stop.
        const float factor = std::fmax(estabilizador * fuerza * dt, -1.0f);
        rb.addForce(rb.velocity() * (factor * m), ForceMode::Impulse);
    }
}

void carro::enderezar() {
    const float y = transform().eulerAngles().y;
    if (y > 2 && y < 180)
        transform().rotate(Vec3::up(), -1);
    else if (y >= 180 && y < 358)
        transform().rotate(Vec3::up(), 1);
}

void carro::acelerar() {
    const float intervalo = (aceleracion - perfil.aceleracionCuenta) * 0.4f;
    const int tope = velocidadMaximaActual / 10;
    if (carrera.tiempo > ultimaAceleracion + intervalo &&
        carrera.velocidadBase - 8 < static_cast<float>(tope)) {
        carrera.velocidad += 0.1f;
        ultimaAceleracion = carrera.tiempo;
    }
}


