#include "race/pilotoAutomatico.h"

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "profile/PerfilJugador.h"
#include "race/MovimientoTerreno.h"
#include "race/TerrenoControlador.h"
#include "race/carro.h"
#include "race/guionEntrada.h"
#include "race/juego.h"
#include "race/objetosActivos.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "race/variablesGolbales.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Two cars side by side touch when their centres are closer than one car width.
constexpr float kAnchoCoche = 1.8f;
constexpr float kLargoCoche = 4.8f;

int carrilDe(float z) {
    int mejor = 0;
    for (int l = 1; l < 4; ++l)
        if (std::fabs(variablesGolbales::carril[l] - z) < std::fabs(variablesGolbales::carril[mejor] - z))
            mejor = l;
    return mejor;
}

struct Pieza {
    float centro;
    float mitadLargo;
    std::array<int, 4> abiertos;
};
GameObject* cocheDelJugador() {
    GameObject* director = Component::find("juego");
    juego* j = director ? director->getComponent<juego>() : nullptr;
    return j ? j->jugador.get() : nullptr;
}
} // namespace

std::array<pilotoAutomatico::Carril, 4> pilotoAutomatico::mirar(float x, float alcance) const {
    std::array<Carril, 4> c;
    std::vector<Pieza> piezas;
    for (GameObject* o : Engine::objects()) {
        if (!o->activeInHierarchy()) continue;
        const Vec3 p = o->transform().position();
        if (MovimientoTerreno* mt = o->getComponent<MovimientoTerreno>()) {
            Pieza pz{p.x, 0, {1, 1, 1, 1}};
            if (BoxCollider* firme = o->getComponent<BoxCollider>()) pz.mitadLargo = firme->size.x * 0.5f;
            TerrenoControlador::carrilesAbiertos(mt->tipo, pz.abiertos);
            piezas.push_back(pz);
            continue;
        }
        const float delante = p.x - x;
        if (delante < -kLargoCoche || delante > alcance) continue;
        const oponente* op = o->getComponent<oponente>();
        const objetosActivos* obstaculo = o->getComponent<objetosActivos>();
        if ((op && op->activo) || (obstaculo && !obstaculo->impacto)) {
            // Bumper to bumper: two cars touch when their centres are one car length apart.
            // A car beside us (or just behind) still blocks a change into its lane.
            const float hueco = std::max(delante - kLargoCoche, 0.0f);
            for (int l = 0; l < 4; ++l)
                if (std::fabs(p.z - variablesGolbales::carril[l]) < kAnchoCoche)
                    c[l].trafico = std::min(c[l].trafico, hueco);
        } else if (poder* pw = o->getComponent<poder>(); pw && pw->id != 0 && !pw->capturado && delante > 0) {
            const int l = carrilDe(p.z);
            c[l].premio = std::min(c[l].premio, delante);
        }
    }
    // A lane is road where the piece under that point leaves it open; past the last
    // piece there is nothing to drive on yet, so it does not count against the lane.
    for (float d : {0.0f, 6.0f, 14.0f, 24.0f}) {
        const float en = x + d;
        for (const Pieza& pz : piezas)
            if (std::fabs(en - pz.centro) <= pz.mitadLargo) {
                for (int l = 0; l < 4; ++l)
                    if (!pz.abiertos[l]) c[l].camino = false;
                break;
            }
    }
    return c;
}

void pilotoAutomatico::update() {
    if (!PerfilJugador::juegoActivo || variablesGolbales::carril.size() < 4) return;
    GameObject* coche = cocheDelJugador();
    if (!coche) return;
    const Vec3 p = coche->transform().position();
    const int actual = std::clamp(carro::miCarril, 0, 3);
    const float alcance = std::max(30.0f, juego::velocidadActual * 2.5f + 12.0f);
    const auto carriles = mirar(p.x, alcance);

    // How long a lane stays clear at the speed we close in on traffic (slow traffic
    // drives at about 6 m/s); a lane change takes about half a second to clear a car.
    const float acercamiento = std::max(juego::velocidadActual - 5.0f, 2.0f);
    auto segundos = [&](int l) { return carriles[l].trafico / acercamiento; };
    auto valor = [&](int l) {
        const Carril& c = carriles[l];
        if (!c.camino) return -1e6f;
        float v = std::min(segundos(l), 6.0f);
        if (c.premio < alcance && c.premio < c.trafico) v += 1.0f;
        return v - 0.4f * static_cast<float>(std::abs(l - actual));
    };
    int objetivo = actual;
    for (int l = 0; l < 4; ++l)
        if (valor(l) > valor(objetivo) + 0.5f) objetivo = l;

    if (objetivo != actual && Time::time - ultimoCambio > pausaEntreCambios) {
        // One lane at a time, and only into a lane we can be in right now.
        const int paso = actual + (objetivo > actual ? 1 : -1);
        if (carriles[paso].camino && segundos(paso) > 0.9f) {
            guionEntrada::ejecutar({0, "lane", objetivo > actual ? "right" : "left"});
            ultimoCambio = Time::time;
        }
    }
    usarPoderes(carriles, actual, alcance);
}

void pilotoAutomatico::usarPoderes(const std::array<Carril, 4>& carriles, int actual, float alcance) {
    if (Time::time - ultimoPoder < 0.5f) return;
    auto usar = [&](int tipo) {
        const int limite = std::min<int>(4, static_cast<int>(juego::poderes.size()));
        for (int s = 0; s < limite; ++s)
            if (juego::poderes[s] == tipo) {
                guionEntrada::ejecutar({0, "slot", std::to_string(s)});
                ultimoPoder = Time::time;
                return true;
            }
        return false;
    };
    if (juego::vida < juego::vidaBase / 2 && !juego::reparacionActivo && usar(3)) return;
    const float acercamiento = std::max(juego::velocidadActual - 5.0f, 2.0f);
    if (carriles[actual].trafico / acercamiento < 0.8f && !juego::paraChoquesActivo && usar(2)) return;
    bool despejado = carriles[actual].camino && carriles[actual].trafico >= alcance;
    if (despejado && !juego::nitroActivo) usar(1);
}
