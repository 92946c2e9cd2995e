#include "tools/pilotoAutomatico.h"

#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "race/MovimientoTerreno.h"
#include "race/TerrenoControlador.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/objetosActivos.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "tools/guionEntrada.h"

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <cmath>
#include <limits>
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
constexpr float kHorizonte = pilotoAutomatico::kHorizonte;
constexpr float kPaso = pilotoAutomatico::kPaso;
constexpr int kMuestras = pilotoAutomatico::kMuestras;
static_assert(kMuestras == static_cast<int>(kHorizonte / kPaso + 0.5f));
// Far more than the rounding of a position across the road, so a band widened by it still
// holds every position that touches the band.
constexpr float kHolgura = 0.01f;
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
        if (std::fabs(global.carril[l] - z) < std::fabs(global.carril[mejor] - z)) mejor = l;
    return mejor;
}

GameObject* cocheDelJugador() {
    GameObject* director = Component::find("juego");
    juego* j = director ? director->getComponent<juego>() : nullptr;
    return j ? j->jugador.get() : nullptr;
}
} // namespace

// A path that shares `origen`'s first samples, up to and including `desde`, and what was met
// on them.
void pilotoAutomatico::empezarDesde(Camino& c, const Camino& origen, int desde) {
    const auto n = static_cast<std::ptrdiff_t>(desde) + 1;
    std::copy(origen.z.begin(), origen.z.begin() + n, c.z.begin());
    c.vz[static_cast<std::size_t>(desde)] = origen.vz[static_cast<std::size_t>(desde)];
    c.choque = origen.choque >= 0 && origen.choque <= desde ? origen.choque : -1;
    c.caida = origen.caida >= 0 && origen.caida <= desde ? origen.caida : -1;
    c.quietoDesde = kMuestras + 1;
}

namespace {
// Each object counts once, by the first component of its kind, and as the first kind it has of
// road piece, traffic, obstacle and pickup (the kinds are walked in that order, and `tomados`
// keeps the objects already taken); only whole objects of their own, on the road near us.
template <class T, class F>
void cadaUno(float x, float alcance, std::vector<const GameObject*>& tomados, F&& f) {
    const GameObject* anterior = nullptr;
    const std::size_t antes = tomados.size();
    for (T* c : Engine::componentsOf<T>()) {
        GameObject* o = c->gameObject();
        if (o == anterior) continue;
        anterior = o;
        if (o->transform().parent() || !o->activeInHierarchy()) continue;
        const Vec3 p = o->transform().position();
        const float delante = p.x - x;
        if (delante < -kMedioPiezaMax || delante > alcance + kMedioPiezaMax) continue;
        const auto hasta = tomados.begin() + static_cast<std::ptrdiff_t>(antes);
        if (std::find(tomados.begin(), hasta, o) != hasta) continue;
        tomados.push_back(o);
        f(*c, *o, p, delante);
    }
}
} // namespace

void pilotoAutomatico::mirar(float x, float alcance) {
    amenazas_.clear();
    premios_.clear();
    tomados_.clear();
    const float v = carrera.velocidadActual;
    // Traffic, obstacles, road pieces and pickups are all whole objects of their own, and the
    // engine keeps each kind listed; their wheels, meshes and sensors never need a look.
    cadaUno<MovimientoTerreno>(x, alcance, tomados_,
                               [&](MovimientoTerreno& mt, GameObject& o, Vec3, float delante) {
                                   std::array<int, 4> abiertos{1, 1, 1, 1};
                                   if (!TerrenoControlador::carrilesAbiertos(mt.tipo, abiertos)) return;
                                   const BoxCollider* firme = o.getComponent<BoxCollider>();
                                   if (!firme) return;
                                   const float mitad = firme->size.x * 0.5f;
                                   if (delante + mitad < -kMedioCoche || delante - mitad > alcance) return;
                                   for (int l = 0; l < 4; ++l)
                                       if (!abiertos[l])
                                           amenazas_.push_back({delante, global.carril[l], v,
                                                                mitad + kMedioCoche, kAnchoHueco, true});
                               });
    cadaUno<oponente>(x, alcance, tomados_, [&](const oponente& op, GameObject&, Vec3 p, float delante) {
        // Traffic drives on at its own speed, so it closes in slower than the road does.
        if (delante <= alcance && op.activo)
            amenazas_.push_back({delante, p.z, v - op.velocidadOponente, kLargoCoche, kAnchoCoche, false});
    });
    cadaUno<objetosActivos>(x, alcance, tomados_,
                            [&](const objetosActivos& obstaculo, GameObject&, Vec3 p, float delante) {
                                if (delante <= alcance && !obstaculo.impacto)
                                    amenazas_.push_back({delante, p.z, v, kLargoCoche, kAnchoCoche, false});
                            });
    cadaUno<poder>(x, alcance, tomados_, [&](const poder& pw, GameObject&, Vec3 p, float delante) {
        if (delante <= alcance && pw.id != 0 && !pw.capturado && delante > 0)
            premios_.push_back({delante, carrilDe(p.z)});
    });
}

// The samples at which each threat overlaps us along the road (a car pulling away from
// us never does), whatever we do sideways.
void pilotoAutomatico::prepararVentanas() {
    for (auto* franjas : {&tocan_, &hundenEn_})
        for (Franjas& l : *franjas) {
            l.lista.clear();
            l.desde = std::numeric_limits<float>::infinity();
            l.hasta = -l.desde;
        }
    ventanas_.assign(amenazas_.size(), Ventana{});
    ultimoToque_ = ultimaCaida_ = -1;
    for (std::size_t i = 0; i < amenazas_.size(); ++i) {
        const Amenaza& a = amenazas_[i];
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
        t1 = std::max(t1, 0.0f);
        t2 = std::min(t2, kHorizonte);
        if (t1 >= t2) continue;
        const int k1 = static_cast<int>(std::ceil(t1 / kPaso));
        const int k2 = std::min(kMuestras, static_cast<int>(t2 / kPaso));
        ventanas_[i] = {k1, k2};
        auto& ventanas = a.caida ? hundenEn_ : tocan_;
        for (int k = k1; k <= k2; ++k) {
            Franjas& l = ventanas[static_cast<std::size_t>(k)];
            l.lista.push_back({a.z, a.ancho});
            l.desde = std::min(l.desde, a.z - a.ancho - kHolgura);
            l.hasta = std::max(l.hasta, a.z + a.ancho + kHolgura);
        }
        int& ultimo = a.caida ? ultimaCaida_ : ultimoToque_;
        if (k1 <= k2) ultimo = std::max(ultimo, k2);
    }
}

// Follows the car sideways the way the lane keeper pushes it, heading for `meta` from
// sample `desde` on, and notes the first sample at which it touches something and the
// first it is over a hole. It stops once neither can still happen.
void pilotoAutomatico::seguir(Camino& c, int desde, float meta, int minimo, bool premio, const Lateral& lat,
                              const Rival& rival) const {
    constexpr int kSubpasos = 3;
    constexpr float h = kPaso / kSubpasos;
    const float freno = std::max(perfil.presicionManejo * lat.empuje * h, -1.0f);
    const float frenoAire = 1 / (1 + carro::arrastre * h);
    auto alguna = [](const Franjas& cuales, float z) {
        if (!(z > cuales.desde && z < cuales.hasta)) return false;
        for (const Franja& f : cuales.lista)
            if (std::fabs(z - f.z) < f.ancho) return true;
        return false;
    };
    auto mira = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        if (c.choque < 0 && alguna(tocan_[i], c.z[i])) c.choque = k;
        if (c.caida < 0 && alguna(hundenEn_[i], c.z[i])) c.caida = k;
    };
    auto hecho = [&](int k) {
        if (rival.activo && c.choque >= 0 &&
            !(cota(rival.destino, rival.demora, rival.despues, rival.actual,
                   static_cast<float>(c.choque) * kPaso) > rival.valor))
            return true;
        if (k < minimo || (c.choque < 0 && k < ultimoToque_) || (c.caida < 0 && k < ultimaCaida_))
            return false;
        // A pickup counts only if the car settles in the lane before its first touch: out of the
        // lane after that touch, nothing further along the path can change what it earns.
        return !premio || k >= kMuestras ||
               (c.choque >= 0 && k > c.choque && std::fabs(c.z[static_cast<std::size_t>(k)] - meta) > kBanda);
    };
    c.meta = meta;
    c.hasta = desde;
    if (desde == 0) mira(0);
    float z = c.z[static_cast<std::size_t>(desde)], vz = c.vz[static_cast<std::size_t>(desde)];
    for (int k = desde + 1; k <= kMuestras && !hecho(k - 1); ++k) {
        // Settled in the lane, the car no longer moves sideways to speak of (well under a
        // millimetre from here on): the rest of the path is one position.
        if (std::fabs(z - meta) < kBanda && std::fabs(vz) < 0.01f) {
            quieto(c, k - 1);
            return;
        }
        for (int s = 0; s < kSubpasos; ++s) {
            if (z > meta + kBanda)
                vz -= lat.empuje * h;
            else if (z < meta - kBanda)
                vz += lat.empuje * h;
            else
                vz += vz * freno;
            vz *= frenoAire;
            z += vz * h;
        }
        c.z[static_cast<std::size_t>(k)] = z;
        c.vz[static_cast<std::size_t>(k)] = vz;
        c.hasta = k;
        mira(k);
    }
}

// The car stays where it is from sample `desde` on: the first touch and the first hole come
// straight from each threat's window.
void pilotoAutomatico::quieto(Camino& c, int desde) const {
    const std::size_t d = static_cast<std::size_t>(desde);
    const float z = c.z[d];
    std::fill(c.z.begin() + static_cast<std::ptrdiff_t>(d) + 1, c.z.end(), z);
    std::fill(c.vz.begin() + static_cast<std::ptrdiff_t>(d) + 1, c.vz.end(), 0.0f);
    c.hasta = kMuestras;
    c.quietoDesde = desde;
    int choque = c.choque >= 0 ? c.choque : kMuestras + 1;
    int caida = c.caida >= 0 ? c.caida : kMuestras + 1;
    for (std::size_t i = 0; i < amenazas_.size(); ++i) {
        const Amenaza& a = amenazas_[i];
        const Ventana& v = ventanas_[i];
        if (v.hasta <= desde || std::fabs(z - a.z) >= a.ancho) continue;
        int& primero = a.caida ? caida : choque;
        primero = std::min(primero, std::max(v.desde, desde + 1));
    }
    c.choque = choque <= kMuestras ? choque : -1;
    c.caida = caida <= kMuestras ? caida : -1;
}

// The most a plan could be worth: no touch before `choque`, no hole, and the pickup bonus
// whenever a pickup is in view. Worked out step by step as valorar does, so no real value can
// come out above it.
float pilotoAutomatico::cota(int destino, float demora, int despues, int actual, float choque) const {
    float valor = choque;
    valor -=
        0.2f * static_cast<float>(std::abs(destino - actual) + std::abs(despues - destino)) + 0.05f * demora;
    if (despues == 1 || despues == 2) valor += 0.1f;
    if (!premios_.empty()) valor += 0.4f;
    return valor;
}

// A hole is the end of the race; a touch only costs life. Among plans that are both
// clear, the fewer presses the better, and the middle lanes leave two ways out.
pilotoAutomatico::Plan pilotoAutomatico::valorar(const Camino& c, int destino, float demora, int despues,
                                                 float cambio, int actual) const {
    Plan plan{destino, demora, despues, cambio, kHorizonte, kHorizonte, 0};
    if (c.choque >= 0) plan.choque = static_cast<float>(c.choque) * kPaso;
    if (c.caida >= 0) plan.caida = static_cast<float>(c.caida) * kPaso;
    plan.valor = plan.choque;
    if (plan.caida < kHorizonte) plan.valor += plan.caida - 2 * kHorizonte;
    plan.valor -=
        0.2f * static_cast<float>(std::abs(destino - actual) + std::abs(despues - destino)) + 0.05f * demora;
    if (despues == 1 || despues == 2) plan.valor += 0.1f;
    if (premios_.empty()) return plan;
    // When we are settled in the lane we end in: after the last sample still out of it.
    const float zDestino = global.carril[despues];
    float llegada = 0;
    int k = c.hasta;
    // Where the car stays put, one look answers for every sample from there on.
    if (const int d = c.quietoDesde; d < k) {
        if (std::fabs(c.z[static_cast<std::size_t>(d)] - zDestino) > kBanda)
            llegada = static_cast<float>(k) * kPaso, k = 0;
        else
            k = d - 1;
    }
    for (; k > 0; --k)
        if (std::fabs(c.z[static_cast<std::size_t>(k)] - zDestino) > kBanda) {
            llegada = static_cast<float>(k) * kPaso;
            break;
        }
    const float v = std::max(carrera.velocidadActual, 1.0f);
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
    if (!perfil.juegoActivo || global.carril.size() < 4) return;
    GameObject* coche = cocheDelJugador();
    if (!coche) return;
    const Vec3 p = coche->transform().position();
    const int actual = std::clamp(carrera.miCarril, 0, 3);
    mirar(p.x, std::max(30.0f, carrera.velocidadActual * kHorizonte + kLargoCoche));

    // Where we are across the road, how fast we are already sliding, and how hard the lane
    // keeper pushes this car.
    Lateral lat{p.z, 0, 30};
    if (const RigidBody* rb = coche->getComponent<RigidBody>()) lat.vz = rb->velocity().z;
    if (const carro* c = coche->getComponent<carro>(); c && c->manejoActual > 0)
        lat.empuje = c->manejoActual * 30;

    prepararVentanas();
    // A pickup counts only once we have settled in its lane, so with one in view every
    // path is followed until it has earned the pickup or can no longer earn it.
    const bool completo = !premios_.empty();
    const int demoraMax = static_cast<int>(kDemoras.back() / kPaso + 0.5f);
    const float zActual = global.carril[actual];

    // The stay plan, then each lane now or after a wait: a wait is the stay plan's path
    // up to that moment.
    std::array<Plan, 4 * kDemoras.size()> sencillos;
    caminos_.resize(sencillos.size());
    std::size_t n = 0;
    Camino& base = caminos_[0];
    base.z[0] = lat.z;
    base.vz[0] = lat.vz;
    base.choque = base.caida = -1;
    base.quietoDesde = kMuestras + 1;
    seguir(base, 0, zActual, demoraMax, completo, lat, Rival{});
    const Plan quedarse = valorar(base, actual, 0, actual, kHorizonte, actual);
    Plan mejor = quedarse;
    sencillos[n++] = quedarse;
    for (int destino = 0; destino < 4; ++destino) {
        if (destino == actual) continue;
        for (float demora : kDemoras) {
            const int desde = static_cast<int>(demora / kPaso + 0.5f);
            Camino& c = caminos_[n];
            empezarDesde(c, base, desde);
            seguir(c, desde, global.carril[destino], 0, completo, lat, Rival{});
            const Plan plan = valorar(c, destino, demora, destino, kHorizonte, actual);
            sencillos[n++] = plan;
            if (plan.valor > mejor.valor) mejor = plan;
        }
    }
    // When no lane stays clear for the whole look, a lane may still be the way into
    // another one: try leaving each plan's lane again before its own trouble arrives.
    if (mejor.choque < kHorizonte || mejor.caida < kHorizonte)
        for (std::size_t i = 0; i < n; ++i) {
            const Plan& plan0 = sencillos[i];
            Camino& primero = caminos_[i];
            const float fin = std::min(plan0.choque, plan0.caida);
            for (float cambio : kCambios) {
                if (cambio < plan0.demora + 0.3f || cambio >= fin) continue;
                const int desde = static_cast<int>(cambio / kPaso + 0.5f);
                for (int despues = 0; despues < 4; ++despues) {
                    if (despues == plan0.destino) continue;
                    // Not even a clear road would make it the best: no need to follow it.
                    if (!(cota(plan0.destino, plan0.demora, despues, actual) > mejor.valor)) continue;
                    // A clear path stops being followed once nothing is left ahead.
                    if (primero.hasta < desde)
                        seguir(primero, primero.hasta, primero.meta, desde, false, lat, Rival{});
                    empezarDesde(prueba_, primero, desde);
                    const Rival rival{true, plan0.destino, plan0.demora, despues, actual, mejor.valor};
                    seguir(prueba_, desde, global.carril[despues], 0, completo, lat, rival);
                    const Plan plan = valorar(prueba_, plan0.destino, plan0.demora, despues, cambio, actual);
                    if (plan.valor > mejor.valor) mejor = plan;
                }
            }
        }

    // A press shows up in the car's target lane a frame later; until it has, or a moment
    // has passed, another press would count twice.
    const bool teclaPendiente =
        carrilAntesDeTecla_ == carrera.miCarril && Time::time - ultimaTecla_ < esperaTecla;
    if (mejor.destino != actual && mejor.demora == 0 && !teclaPendiente) {
        guionEntrada::ejecutar({0, "lane", mejor.destino > actual ? "right" : "left"});
        ultimaTecla_ = Time::time;
        carrilAntesDeTecla_ = carrera.miCarril;
    }
    usarPoderes(mejor, quedarse);
}

void pilotoAutomatico::usarPoderes(const Plan& mejor, const Plan& quedarse) {
    if (Time::time - ultimoPoder_ < 0.5f) return;
    auto usar = [&](int tipo) {
        const int limite = std::min<int>(4, static_cast<int>(carrera.poderes.size()));
        for (int s = 0; s < limite; ++s)
            if (carrera.poderes[s] == tipo) {
                guionEntrada::ejecutar({0, "slot", std::to_string(s)});
                ultimoPoder_ = Time::time;
                return true;
            }
        return false;
    };
    if (carrera.vida < carrera.vidaBase / 2 && !carrera.reparacionActivo && usar(3)) return;
    // When no plan gets past the next car, the bumper goes on while there is still time.
    if (mejor.choque < 1.0f && !carrera.paraChoquesActivo && usar(2)) return;
    // Nitro closes every gap faster, so only on a road that is empty for the whole look.
    if (amenazas_.empty() && quedarse.choque >= kHorizonte && !carrera.nitroActivo) usar(1);
}
