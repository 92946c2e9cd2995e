#include "race/generarEnemigos.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/services/Random.h"
#include "race/Mensajes.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <cstddef>

namespace {
// The road's surface: a car rides on it from the step it appears, with nothing to fall.
constexpr float alturaCamino = 0;

int carrilesAbiertos() {
    int s = 0;
    for (std::size_t i = 0; i < 4 && i < global.carrilDisponible.size(); ++i) s += global.carrilDisponible[i];
    return s;
}
} // namespace

void generarEnemigos::start() {
    proximoOponenete = distanciaProximoEnemigo();
    carrilesDisponibles.assign(4, false);
    carrilesOcupados.assign(4, false);
    // The drag race has its own opponent: no traffic on the road at the start.
    if (nivelEnCurso.nivelID == nivelPiques) {
        elegirSkin();
        return;
    }
    const float x = transform().position().x;
    for (float d : {30.0f, 20.0f, 10.0f}) {
        elegirSkin();
        carril = getNuevoCarril();
        colocar(carril, x - d, alturaCamino);
    }
}

void generarEnemigos::update() {
    if (!perfil.juegoActivo) return;
    if (!(proximoOponenete < carrera.recorrido)) return;

    // With every lane closed there is nowhere to put a car; the wave is skipped.
    const int n = carrilesAbiertos() > 0 ? numeroDeEnemigosGenerados() : 0;
    std::fill(carrilesOcupados.begin(), carrilesOcupados.end(), false);
    for (int colocados = 0; colocados < n; ++colocados) {
        int c = getNuevoCarril();
        while (carrilesOcupados[c]) c = getNuevoCarril();
        crearOponente(c);
        carrilesOcupados[c] = true;
    }
    proximoOponenete = carrera.recorrido + distanciaProximoEnemigo();
    std::fill(carrilesOcupados.begin(), carrilesOcupados.end(), false);
}

float generarEnemigos::distanciaProximoEnemigo() const {
    return Random::range(nivelEnCurso.frecuenciaMinimaOponenteEstatica,
                         nivelEnCurso.frecuenciaMaximaOponenteEstatica);
}

int generarEnemigos::numeroDeEnemigosGenerados() const {
    const float simple = nivelEnCurso.probabilidadSimpleEstatica;
    const float doble = nivelEnCurso.probabolidadDobleEstatica;
    const float r = Random::range(0.0f, simple + doble + nivelEnCurso.probabilidadTripleEstatica);
    const int s = carrilesAbiertos();
    if (s >= 4 && r > simple + doble) return 3;
    if (r > simple && s >= 3) return 2;
    return 1;
}

int generarEnemigos::getNuevoCarril() const {
    const auto& abiertos = global.carrilDisponible;
    int primero = 4;
    for (int i = 0; i < 4 && i < static_cast<int>(abiertos.size()); ++i) {
        if (abiertos[i] == 1) {
            primero = i;
            break;
        }
    }
    return Random::range(primero, primero + carrilesAbiertos());
}

void generarEnemigos::crearOponente(int c) {
    elegirSkin();
    colocar(c, transform().position().x, alturaCamino);
}

void generarEnemigos::elegirSkin() {
    skin = Random::range(0, 2);
    oponenteActual = skin == 1 ? oponente2 : oponente;
}

GameObject* generarEnemigos::colocar(int c, float x, float y) {
    if (!carrilValido(c)) return nullptr;
    GameObject* carro = instantiate(oponenteActual, {x, y, global.carril[c]}, Vec3::zero());
    if (carro) carro->sendMessage(mensajes::carril, c);
    return carro;
}

bool generarEnemigos::carrilValido(int c) {
    return c >= 0 && c < 4 && static_cast<std::size_t>(c) < global.carril.size();
}
