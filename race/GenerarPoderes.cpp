#include "race/GenerarPoderes.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Time.h"
#include "platform/services/Random.h"
#include "race/juego.h"

void GenerarPoderes::start() {
    tiempo = 0;
    ultimoCredito = 0;
    ultimoPoder = 0;
}

void GenerarPoderes::update() {
    if (!perfil.juegoActivo) return;
    if (global.modoJuego == ModoJuego::Historia)
        generarNivel();
    else
        generarRamdon();
}

void GenerarPoderes::generarNivel() {
    const float r = carrera.recorrido;
    const auto creditos_ = static_cast<float>(nivelEnCurso.distanciaGenerarCreditos);
    const auto poderes_ = static_cast<float>(nivelEnCurso.distaciaGenerarPoderes);
    if (r > ultimoCredito + creditos_) {
        colocar(creditos);
        ultimoCredito = r + creditos_;
    } else if (r > ultimoPoder + poderes_) {
        const float p = Random::range(0.0f, 1.0f);
        if (p < nivelEnCurso.probabilidadReparacion)
            colocar(reparacion);
        else if (p < nivelEnCurso.probabilidadReparacion + nivelEnCurso.probabilidadParachoques)
            colocar(parachoques);
        else
            colocar(nitro);
        tiempo = 0;
        ultimoPoder = r + poderes_;
    }
}

void GenerarPoderes::generarRamdon() {
    tiempo += Time::deltaTime;
    if (tiempo <= 5) return;
    switch (Random::range(0, 4)) {
    case 0:
        colocar(reparacion);
        break;
    case 1:
        colocar(parachoques);
        break;
    case 2:
        colocar(creditos);
        break;
    default:
        colocar(nitro);
        break;
    }
    tiempo = 0;
}

void GenerarPoderes::colocar(const Template& plantilla) {
    const int carril = Random::range(0, 4);
    if (carril >= static_cast<int>(global.carril.size())) return;
    const Vec3 lugar{transform().position().x, 0.5f, global.carril[carril]};
    instantiate(plantilla, lugar, Vec3::zero());
}
