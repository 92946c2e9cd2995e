#include "race/GeneradorObjetos.h"

#include "platform/services/Random.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include <cstddef>

void GeneradorObjetos::start() {
    tiempoFijoActual = 0;
    proximoObjeto = 0;
}

// Runs whether or not the race is running: with the race stopped the distance does not
// grow, so nothing becomes due.
void GeneradorObjetos::update() {
    const float recorrido = carrera.recorrido;
    if (generarRandom) {
        colocarSiToca();
    } else if (continuo) {
        if (tiempoFijoActual < 0 || static_cast<std::size_t>(tiempoFijoActual) >= tiempoFijo.size()) return;
        const float inicio = tiempoFijo[tiempoFijoActual];
        if (recorrido <= inicio) return;
        if (recorrido < inicio + duracionGenerarContinuo) colocarSiToca();
        if (recorrido > inicio + duracionGenerarContinuo) ++tiempoFijoActual;
    }
}

void GeneradorObjetos::colocarSiToca() {
    if (carrera.recorrido <= proximoObjeto) return;
    colocar();
    proximoObjeto = carrera.recorrido + Random::range(recorridoMinimo, recorridoMaximo);
}

void GeneradorObjetos::colocar() {
    const Vec3 p = transform().position();
    instantiate(objeto, {p.x, p.y, p.z + Random::range(-libertad, libertad)}, Vec3::zero());
}
