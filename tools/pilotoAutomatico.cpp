#include "tools/pilotoAutomatico.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/core/Time.h"
#include "profile/PerfilJugador.h"
#include "race/MovimientoTerreno.h"
#include "race/TerrenoControlador.h"
#include "race/carro.h"
#include "tools/guionEntrada.h"
#include "race/juego.h"
#include "race/objetosActivos.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "race/variablesGolbales.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Two cars side by side touch when their centres are closer than one car width, and nose
// to tail when they are closer than one car length; a little more along the road buys
// the time a late press costs.
constexpr float kAnchoCoche = 1.8f;
constexpr float kLargoCoche = 5.2f;
// Our centre has to stay this far from the middle of a missing lane, and half our car
// length off the ends of the gap.
constexpr float kAnchoHueco = 1.6f;
constexpr float kMedioCoche = 2.4f;
// How far ahead in time the plans look, and how finely we follow the car along them.
constexpr float kHorizonte = 5.0f;
constexpr float kPaso = 0.05f;
constexpr int kMuestras = static_cast<int>(kHorizonte / kPaso);
// A road piece is never longer than this; anything farther away cannot matter.
constexpr float kMedioPiezaMax = 60.0f;
// Waiting this long before heading off is worth a try when the way is shut right now.
constexpr std::array<float, 5> kDemoras{0.0f, 0.15f, 0.3f, 0.5f, 0.75f};
// Moments at which a plan may leave its first lane for another one.
constexpr std::array<float, 5> kCambios{0.6f, 1.0f, 1.5f, 2.0f, 2.6f};
// The lane keeper only steadies the car once it is this close to the middle of its lane.
constexpr float kBanda = 0.2f;

int carrilDe(float z) {
    int mejor = 0;
    for (int l = 1; l < 4; ++l)
        if (std::fabs(variablesGolbales::carril[l] - z) < std::fabs(variablesGolbales::carril[mejor] - z))
            mejor = l;
    return mejor;
}

GameObject* cocheDelJugador() {
    GameObject* director = Component::find("juego");
    juego* j = director ? director->getComponent<juego>() : nullptr;
    return j ? j->jugador.get() : nullptr;
}
} // namespace

void pilotoAutomatico::mirar(float x, float alcance) {
    amenazas_.clear();
    premios_.clear();
    const float v = juego::velocidadActual;
    for (GameObject* o : Engine::objects()) {
        if (!o->activeInHierarchy()) continue;
        const Vec3 p = o->transform().position();
        const float delante = p.x - x;
        // The cheap test first: most live objects are far behind or far ahead.
        if (delante < -kMedioPiezaMax || delante > alcance + kMedioPiezaMax) continue;
        if (MovimientoTerreno* mt = o->getComponent<MovimientoTerreno>()) {
            std::array<int, 4> abiertos{1, 1, 1, 1};
            if (!TerrenoControlador::carrilesAbiertos(mt->tipo, abiertos)) continue;
            const BoxCollider* firme = o->getComponent<BoxCollider>();
            if (!firme) continue;
            const float mitad = firme->size.x * 0.5f;
            if (delante + mitad < -kMedioCoche || delante - mitad > alcance) continue;
            for (int l = 0; l < 4; ++l)
                if (!abiertos[l])
                    amenazas_.push_back(
                        {delante, variablesGolbales::carril[l], v, mitad + kMedioCoche, kAnchoHueco, true});
            continue;
        }
        if (delante > alcance) continue;
        if (const oponente* op = o->getComponent<oponente>()) {
            // Traffic drives on at its own speed, so it closes in slower than the road does.
            if (op->activo)
                amenazas_.push_back(
                    {delante, p.z, v - op->velocidadOponente, kLargoCoche, kAnchoCoche, false});
            continue;
        }
        if (const objetosActivos* obstaculo = o->getComponent<objetosActivos>()) {
            if (!obstaculo->impacto) amenazas_.push_back({delante, p.z, v, kLargoCoche, kAnchoCoche, false});
            continue;
        }
        if (const poder* pw = o->getComponent<poder>(); pw && pw->id != 0 && !pw->capturado && delante > 0)
            premios_.push_back({delante, carrilDe(p.z)});
    }
}

// Follows the car through one plan: it keeps heading for the lane it is already steering
// to for `demora` seconds, then for `destino`, and from `cambio` on for `despues`, pushed
// sideways the way the lane keeper pushes it. The plan is as good as the time it stays
// clear of everything in the way.
pilotoAutomatico::Plan pilotoAutomatico::evaluar(int destino, float demora, int despues, float cambio,
                                                 const Lateral& lat, int actual) const {
    std::array<float, kMuestras + 1> camino;
    const float zActual = variablesGolbales::carril[actual];
    const float zPrimero = variablesGolbales::carril[destino];
    const float zDestino = variablesGolbales::carril[despues];
    float z = lat.z, vz = lat.vz;
    camino[0] = z;
    float llegada = 0;
    constexpr int kSubpasos = 3;
    constexpr float h = kPaso / kSubpasos;
    const float freno = std::max(PerfilJugador::presicionManejo * lat.empuje * h, -1.0f);
    for (int k = 1; k <= kMuestras; ++k) {
        for (int s = 0; s < kSubpasos; ++s) {
            const float t = static_cast<float>(k - 1) * kPaso + static_cast<float>(s) * h;
            const float meta = t < demora ? zActual : t < cambio ? zPrimero : zDestino;
            if (z > meta + kBanda)
                vz -= lat.empuje * h;
            else if (z < meta - kBanda)
                vz += lat.empuje * h;
            else
                vz += vz * freno;
            vz /= 1 + carro::arrastre * h;
            z += vz * h;
        }
        camino[k] = z;
        if (std::fabs(z - zDestino) > kBanda) llegada = static_cast<float>(k) * kPaso;
    }

    Plan plan{destino, demora, despues, cambio, kHorizonte, kHorizonte, 0};
    for (const Amenaza& a : amenazas_) {
        // When the two overlap along the road; a car pulling away from us never does.
        float t1, t2;
        if (std::fabs(a.acercamiento) < 0.05f) {
            if (std::fabs(a.delante) >= a.largo) continue;
            t1 = 0;
            t2 = kHorizonte;
        } else {
            t1 = (a.delante - a.largo) / a.acercamiento;
            t2 = (a.delante + a.largo) / a.acercamiento;
            if (t1 > t2) std::swap(t1, t2);
        }
        float& primero = a.caida ? plan.caida : plan.choque;
        t1 = std::max(t1, 0.0f);
        t2 = std::min(t2, primero);
        if (t1 >= t2) continue;
        const int k1 = static_cast<int>(std::ceil(t1 / kPaso));
        const int k2 = std::min(kMuestras, static_cast<int>(t2 / kPaso));
        for (int k = k1; k <= k2; ++k)
            if (std::fabs(camino[k] - a.z) < a.ancho) {
                primero = std::min(primero, static_cast<float>(k) * kPaso);
                break;
            }
    }

    // A hole is the end of the race; a touch only costs life. Among plans that are both
    // clear, the fewer presses the better, and the middle lanes leave two ways out.
    plan.valor = plan.choque;
    if (plan.caida < kHorizonte) plan.valor += plan.caida - 2 * kHorizonte;
    plan.valor -=
        0.2f * static_cast<float>(std::abs(destino - actual) + std::abs(despues - destino)) + 0.05f * demora;
    if (despues == 1 || despues == 2) plan.valor += 0.1f;
    const float v = std::max(juego::velocidadActual, 1.0f);
    for (const Premio& pr : premios_) {
        const float cuando = pr.delante / v;
        if (pr.carril == despues && cuando > llegada && cuando < plan.choque) {
            plan.valor += 0.4f;
            break;
        }
    }
    return plan;
}

void pilotoAutomatico::update() {
    if (!PerfilJugador::juegoActivo || variablesGolbales::carril.size() < 4) return;
    GameObject* coche = cocheDelJugador();
    if (!coche) return;
    const Vec3 p = coche->transform().position();
    const int actual = std::clamp(carro::miCarril, 0, 3);
    mirar(p.x, std::max(30.0f, juego::velocidadActual * kHorizonte + kLargoCoche));

    // Where we are across the road, how fast we are already sliding, and how hard the lane
    // keeper pushes this car.
    Lateral lat{p.z, 0, 30};
    if (const RigidBody* rb = coche->getComponent<RigidBody>()) lat.vz = rb->velocity().z;
    if (const carro* c = coche->getComponent<carro>(); c && c->manejoActual > 0)
        lat.empuje = c->manejoActual * 30;

    const Plan quedarse = evaluar(actual, 0, actual, kHorizonte, lat, actual);
    Plan mejor = quedarse;
    std::array<Plan, 4 * kDemoras.size()> sencillos;
    std::size_t n = 0;
    sencillos[n++] = quedarse;
    for (int destino = 0; destino < 4; ++destino) {
        if (destino == actual) continue;
        for (float demora : kDemoras) {
            const Plan plan = evaluar(destino, demora, destino, kHorizonte, lat, actual);
            sencillos[n++] = plan;
            if (plan.valor > mejor.valor) mejor = plan;
        }
    }
    // When no lane stays clear for the whole look, a lane may still be the way into
    // another one: try leaving each plan's lane again before its own trouble arrives.
    if (mejor.choque < kHorizonte || mejor.caida < kHorizonte)
        for (std::size_t i = 0; i < n; ++i) {
            const Plan& base = sencillos[i];
            const float fin = std::min(base.choque, base.caida);
            for (float cambio : kCambios) {
                if (cambio < base.demora + 0.3f || cambio >= fin) continue;
                for (int despues = 0; despues < 4; ++despues) {
                    if (despues == base.destino) continue;
                    const Plan plan = evaluar(base.destino, base.demora, despues, cambio, lat, actual);
                    if (plan.valor > mejor.valor) mejor = plan;
                }
            }
        }

    // A press shows up in the car's target lane a frame later; until it has, or a moment
    // has passed, another press would count twice.
    const bool teclaPendiente =
        carrilAntesDeTecla_ == carro::miCarril && Time::time - ultimaTecla_ < esperaTecla;
    if (mejor.destino != actual && mejor.demora == 0 && !teclaPendiente) {
        guionEntrada::ejecutar({0, "lane", mejor.destino > actual ? "right" : "left"});
        ultimaTecla_ = Time::time;
        carrilAntesDeTecla_ = carro::miCarril;
    }
    usarPoderes(mejor, quedarse);
}

void pilotoAutomatico::usarPoderes(const Plan& mejor, const Plan& quedarse) {
    if (Time::time - ultimoPoder_ < 0.5f) return;
    auto usar = [&](int tipo) {
        const int limite = std::min<int>(4, static_cast<int>(juego::poderes.size()));
        for (int s = 0; s < limite; ++s)
            if (juego::poderes[s] == tipo) {
                guionEntrada::ejecutar({0, "slot", std::to_string(s)});
                ultimoPoder_ = Time::time;
                return true;
            }
        return false;
    };
    if (juego::vida < juego::vidaBase / 2 && !juego::reparacionActivo && usar(3)) return;
    // When no plan gets past the next car, the bumper goes on while there is still time.
    if (mejor.choque < 1.0f && !juego::paraChoquesActivo && usar(2)) return;
    // Nitro closes every gap faster, so only on a road that is empty for the whole look.
    if (amenazas_.empty() && quedarse.choque >= kHorizonte && !juego::nitroActivo) usar(1);
}
