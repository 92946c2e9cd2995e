#include "race/TerrenoControlador.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "race/juego.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <cstddef>

void TerrenoControlador::start() {
    pistaActual = 0;
    for (float x : {30.0f, 100.0f, 165.0f}) instantiate(terreno, {x, 0, 0}, terreno.eulerAngles);
    proximoTerreno = carrera.recorrido + proximoEntreTerreno;
}

void TerrenoControlador::fixedUpdate() {
    if (carrera.recorrido <= proximoTerreno) return;
    proximoTerreno = carrera.recorrido + proximoEntreTerreno;

    const auto secciones =
        std::min(nivelEnCurso.tipoCaminoEstatico.size(), nivelEnCurso.distanciaCaminoEstatico.size());
    const float x = transform().position().x;
    // An arcade run has no goal, so it can outlast its schedule (50 km): from there on the
    // last section goes on, instead of the road ending under the car.
    auto sinSecciones = [&] {
        return pistaActual < 0 || static_cast<std::size_t>(pistaActual) >= secciones ||
               nivelEnCurso.tipoCaminoEstatico[pistaActual] == 0;
    };
    const bool sinFin = esZonaArcade(nivelEnCurso.nivelID);
    if (sinFin && sinSecciones()) {
        for (auto i = std::min<std::size_t>(secciones, nivelEnCurso.tipoCaminoEstatico.size()); i-- > 0;)
            if (nivelEnCurso.tipoCaminoEstatico[i] != 0) {
                crearTerreno(x, nivelEnCurso.tipoCaminoEstatico[i]);
                break;
            }
        return;
    }
    // Past the end of the schedule the road simply stops growing.
    if (pistaActual < 0 || static_cast<std::size_t>(pistaActual) >= secciones) return;

    if (carrera.recorrido < nivelEnCurso.distanciaCaminoEstatico[pistaActual]) {
        crearTerreno(x, nivelEnCurso.tipoCaminoEstatico[pistaActual]);
    } else {
        ++pistaActual;
        if (sinFin && sinSecciones()) {
            --pistaActual;
            crearTerreno(x, nivelEnCurso.tipoCaminoEstatico[pistaActual]);
            ++pistaActual;
        } else {
            crearInterfazTerreno();
        }
    }
}

void TerrenoControlador::crearTerreno(float posX, int tipoTerreno) {
    if (!perfil.juegoActivo) return;
    const Template* t = plantilla(tipoTerreno);
    if (!t) return;
    instantiate(*t, {posX + 4.45f, 0, 0}, terreno.eulerAngles);
    std::array<int, 4> carriles{};
    if (carrilesAbiertos(tipoTerreno, carriles))
        global.carrilDisponible.assign(carriles.begin(), carriles.end());
}

void TerrenoControlador::crearInterfazTerreno() {
    const auto secciones =
        std::min(nivelEnCurso.tipoCaminoEstatico.size(), nivelEnCurso.distanciaCaminoEstatico.size());
    if (pistaActual < 1 || static_cast<std::size_t>(pistaActual) >= secciones) return;
    const int anterior = nivelEnCurso.tipoCaminoEstatico[pistaActual - 1];
    const int nuevo = nivelEnCurso.tipoCaminoEstatico[pistaActual];
    crearTerreno(transform().position().x, tipoTransicion(anterior, nuevo));
}

const Template* TerrenoControlador::plantilla(int tipoTerreno) const {
    switch (tipoTerreno) {
    // Type 3 looks like type 1, but leaves the open lanes as they were.
    case 1:
    case 3:
        return &terreno;
    case 2:
        return &terreno2;
    case 4:
        return &terreno4;
    case 5:
        return &terreno5;
    case 6:
        return &terreno6;
    case 7:
        return &terreno7;
    case 8:
        return &terreno8;
    case 9:
        return &terreno9;
    case 10:
        return &terreno10;
    case 11:
        return &terreno11;
    case 12:
        return &terreno12;
    case 13:
        return &terreno13;
    case 14:
        return &terreno14;
    case 15:
        return &terreno15;
    case 16:
        return &terreno16;
    case 17:
        return &terreno17;
    default:
        return nullptr;
    }
}

// Writes `carriles` only when it returns true. Transition pieces use the layout of their narrower
// side in both directions: 7 (1 to 4) and 8 (4 to 1) open the same lanes as 4.
bool TerrenoControlador::carrilesAbiertos(int tipoTerreno, std::array<int, 4>& carriles) {
    switch (tipoTerreno) {
    case 1:
        carriles = {1, 1, 1, 1};
        return true;
    case 2:
    case 5:
    case 6:
        carriles = {1, 1, 1, 0};
        return true;
    case 4:
    case 7:
    case 8:
    case 10:
    case 14:
    case 15:
        carriles = {0, 1, 1, 0};
        return true;
    case 9:
    case 12:
    case 13:
        carriles = {0, 0, 1, 1};
        return true;
    case 11:
    case 16:
    case 17:
        carriles = {1, 1, 0, 0};
        return true;
    default:
        return false;
    }
}

int TerrenoControlador::tipoTransicion(int anterior, int nuevo) {
    struct Paso {
        int anterior, nuevo, pieza;
    };
    // Each listed change has type 1 on one side; any other pair, such as 2 to 4, starts straight
    // away with the new type's own piece.
    static constexpr Paso pasos[] = {{1, 4, 7}, {1, 2, 5}, {1, 9, 12}, {1, 10, 14}, {1, 11, 16},
                                     {2, 1, 6}, {4, 1, 8}, {9, 1, 13}, {10, 1, 15}, {11, 1, 17}};
    for (const Paso& p : pasos)
        if (p.anterior == anterior && p.nuevo == nuevo) return p.pieza;
    return nuevo;
}
