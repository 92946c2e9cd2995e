#include "contenido/SegmentosPrototipo.h"

#include "contenido/Ensamblaje.h"
#include "contenido/Geometria.h"
#include "contenido/ModelosCarros.h"
#include "contenido/PiezasCamino.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/services/Random.h"
#include "prototype/BarreraMeta.h"
#include "prototype/BarreraReinicio.h"
#include "prototype/MovimientoPorcarrilesV2.h"
#include "prototype/NoSonKinematicos.h"
#include "prototype/OponenteQLMv2.h"
#include "prototype/ParaChoquesEspecia.h"
#include "prototype/ResetLocalRotacion.h"
#include "prototype/carril.h"
#include "prototype/qlm_control_por_carriles.h"
#include "prototype/segmentoOnlineProcedural.h"
#include "prototype/sensorCreaDestruye.h"
#include "prototype/sensor_carril.h"

#include <cmath>
#include <string>

using ensamblaje::hijo;
using ensamblaje::ponerCaja;
using ensamblaje::ponerMalla;

namespace {

const Color naranja{0.95f, 0.45f, 0.08f, 1};
const Color blanco{0.95f, 0.95f, 0.95f, 1};
const Color madera{0.62f, 0.44f, 0.22f, 1};
constexpr float anchoSensor = mitadAnchoFirme * 2;
// The ramp's rise and the lengths of its slopes and its top.
constexpr float altoRampa = 0.6f, largoCuesta = 15, largoCima = 20, inicioRampa = 10;

// Road pieces of the race laid one after another from the segment's start.
void ponerPiezas(GameObject& raiz, std::initializer_list<int> tipos, Zona zona) {
    float x = largoPieza * 0.5f;
    int n = 0;
    for (int tipo : tipos) {
        GameObject* pieza = hijo(raiz, "Pieza" + std::to_string(n++), {x, 0, 0});
        construirSuperficiePieza(*pieza, tipo, zona);
        x += largoPieza;
    }
}

// The start and end points, the lane markers, and the sensors that build the next segment
// as the car drives in and remove this one once it has driven out.
void ponerArmazon(GameObject& raiz, int id, float largo) {
    auto& segmento = raiz.addComponent<segmentoOnlineProcedural>();
    segmento.v_idSegmento = id;
    segmento.inicio = ObjectRef{hijo(raiz, "inicio")};
    segmento.fin = ObjectRef{hijo(raiz, "fin", {largo, 0, 0})};
    for (size_t i = 0; i < zCarrilPrototipo.size(); ++i) {
        GameObject* marca = hijo(raiz, std::string("carril_") + idCarrilPrototipo[i],
                                 {largo * 0.5f, 0.4f, zCarrilPrototipo[i]});
        ponerCaja(*marca, {}, {largo, 0.8f, 0.3f}, true);
        marca->addComponent<carril>().id = idCarrilPrototipo[i];
    }
    GameObject* crea = hijo(raiz, "sensorCrear", {8, 1.5f, 0});
    ponerCaja(*crea, {}, {12, 3, anchoSensor}, true);
    auto& c = crea->addComponent<sensorCreaDestruye>();
    c.v_modo = sensorCreaDestruye::modo::crear;
    c.v_soloUnaVez = true;
    GameObject* destruye = hijo(raiz, "sensorDestruir", {largo - 2, 1.5f, 0});
    ponerCaja(*destruye, {}, {2, 3, anchoSensor}, true);
    auto& d = destruye->addComponent<sensorCreaDestruye>();
    d.v_modo = sensorCreaDestruye::modo::destruir;
    d.v_soloUnaVez = true;
}

void ponerBarrera(GameObject& padre, const std::string& nombre, Vec3 centro, Vec3 tamano) {
    GameObject* b = hijo(padre, nombre, centro);
    ponerCaja(*b, {}, tamano);
    b->addComponent<BarreraReinicio>();
    // Striped blocks, so the closed lane reads from afar.
    auto malla = ensamblaje::mallaCompartida("prototipo/barrera/" + std::to_string(tamano.x), [&](Mesh& m) {
        const int tramos = std::max(1, static_cast<int>(tamano.x / 2));
        const float paso = tamano.x / static_cast<float>(tramos);
        for (int i = 0; i < tramos; ++i)
            m.addBox({-tamano.x * 0.5f + paso * (static_cast<float>(i) + 0.5f), 0, 0},
                     {paso, tamano.y, tamano.z}, i % 2 == 0 ? naranja : blanco);
    });
    ponerMalla(*b, malla, "barrera", {1, 1, 1, 1});
}

void construirRecta(GameObject& raiz, int id, Zona zona) {
    ponerPiezas(raiz, {3}, zona);
    ponerArmazon(raiz, id, largoSegmento(201));
    // A slow car in one lane, somewhere in the second half.
    const int lane = Random::range(0, 4);
    GameObject* lento = hijo(
        raiz, "OponenteQLMv2",
        {largoSegmento(201) * Random::range(0.45f, 0.7f), 0, zCarrilPrototipo[static_cast<size_t>(lane)]});
    const FormaCarro f = formaCarro(
        idsModelosCarro()[static_cast<size_t>(Random::range(0, static_cast<int>(idsModelosCarro().size())))]);
    construirVisualCarro(*lento, f, "prototipo/lento" + std::to_string(f.id));
    ponerCaja(*lento, {0, 0.7f, 0}, {f.largo, 1.4f, f.ancho});
    lento->addComponent<OponenteQLMv2>();
    lento->addComponent<BarreraReinicio>();
}

void construirEstrechamiento(GameObject& raiz, int id, Zona zona) {
    // Four lanes narrow to the middle two and open out again.
    ponerPiezas(raiz, {7, 8}, zona);
    ponerArmazon(raiz, id, largoSegmento(202));
    const float centro = largoPieza, largo = 44;
    ponerBarrera(raiz, "BarreraIzquierda", {centro, 0.5f, zCarrilPrototipo[0]}, {largo, 1, 1.6f});
    ponerBarrera(raiz, "BarreraDerecha", {centro, 0.5f, zCarrilPrototipo[3]}, {largo, 1, 1.6f});
}

void construirRampa(GameObject& raiz, int id, Zona zona, const EstiloZona& estilo) {
    ponerPiezas(raiz, {3}, zona);
    ponerArmazon(raiz, id, largoSegmento(203));
    const float ancho = 9.3f;
    const float x0 = inicioRampa, x1 = x0 + largoCuesta, x2 = x1 + largoCima, x3 = x2 + largoCuesta;
    auto malla = ensamblaje::mallaCompartida("prototipo/rampa/" + estilo.nombre, [&](Mesh& m) {
        const float y = altoRampa, z = ancho * 0.5f;
        const Color sube = geometria::mezcla(estilo.asfalto, naranja, 0.25f);
        geometria::cuadroArriba(m, {x0, 0.02f, -z}, {x1, y, -z}, {x1, y, z}, {x0, 0.02f, z}, sube);
        geometria::cuadroArriba(m, {x1, y, -z}, {x2, y, -z}, {x2, y, z}, {x1, y, z}, estilo.asfalto);
        geometria::cuadroArriba(m, {x2, y, -z}, {x3, 0.02f, -z}, {x3, 0.02f, z}, {x2, y, z}, sube);
        // Chevrons on the slopes and the sides of the top.
        for (float x = x0 + 2; x < x1 - 1; x += 4)
            m.addQuadUp({x, (x - x0) / largoCuesta * y + 0.03f, 0}, {0.6f, 0, ancho - 1}, naranja);
        m.addBox({(x1 + x2) * 0.5f, y * 0.5f, z}, {largoCima, y, 0.2f}, naranja);
        m.addBox({(x1 + x2) * 0.5f, y * 0.5f, -z}, {largoCima, y, 0.2f}, naranja);
    });
    ponerMalla(*hijo(raiz, "Rampa"), malla, "rampa", {1, 1, 1, 1});
    const float angulo = std::atan2(altoRampa, largoCuesta) * Mathf::Rad2Deg;
    const float largoLosa = std::sqrt(largoCuesta * largoCuesta + altoRampa * altoRampa);
    const float s = std::sin(angulo * Mathf::Deg2Rad), c = std::cos(angulo * Mathf::Deg2Rad);
    // Slabs 1 m thick whose tops are the slopes and the top of the ramp.
    GameObject* subida =
        hijo(raiz, "Subida", {(x0 + x1) * 0.5f + s * 0.5f, altoRampa * 0.5f - c * 0.5f, 0}, {0, 0, angulo});
    ponerCaja(*subida, {}, {largoLosa, 1, ancho});
    GameObject* cima = hijo(raiz, "Cima", {(x1 + x2) * 0.5f, altoRampa - 0.5f, 0});
    ponerCaja(*cima, {}, {largoCima, 1, ancho});
    GameObject* bajada =
        hijo(raiz, "Bajada", {(x2 + x3) * 0.5f - s * 0.5f, altoRampa * 0.5f - c * 0.5f, 0}, {0, 0, -angulo});
    ponerCaja(*bajada, {}, {largoLosa, 1, ancho});
}

} // namespace

const std::vector<int>& idsSegmentosPrototipo() {
    static const std::vector<int> ids{201, 202, 203};
    return ids;
}

float largoSegmento(int id) {
    return id == 202 ? largoPieza * 2 : largoPieza;
}

Template plantillaSegmento(int id, Zona zona) {
    return Template{"segmento" + std::to_string(id), [id, zona](GameObject& raiz) {
                        const EstiloZona& estilo = estiloZona(zona);
                        if (id == 202)
                            construirEstrechamiento(raiz, id, zona);
                        else if (id == 203)
                            construirRampa(raiz, id, zona, estilo);
                        else
                            construirRecta(raiz, id, zona);
                    }};
}

Template plantillaObstaculoPrototipo() {
    return Template{
        "obstaculo", [](GameObject& raiz) {
            // Two crates side by side and one on top, held still until they settle.
            const Vec3 lado{0.9f, 0.9f, 0.9f};
            auto malla = ensamblaje::mallaCompartida("prototipo/caja", [&](Mesh& m) {
                m.addBox({}, lado, madera);
                m.addBox({0, 0, 0}, {lado.x + 0.02f, 0.12f, lado.z + 0.02f}, geometria::oscuro(madera, 0.6f));
            });
            const Vec3 lugares[3] = {{0, 0.45f, 0.5f}, {0, 0.45f, -0.5f}, {0, 1.35f, 0}};
            int n = 0;
            for (Vec3 p : lugares) {
                GameObject* caja = hijo(raiz, "Caja" + std::to_string(n++), p);
                auto& rb = caja->addComponent<RigidBody>();
                rb.mass = 40;
                rb.isKinematic = true;
                rb.drag = 0.2f;
                ponerCaja(*caja, {}, lado);
                ponerMalla(*caja, malla, "caja", {1, 1, 1, 1});
                caja->addComponent<BarreraReinicio>();
            }
            raiz.addComponent<NoSonKinematicos>();
        }};
}

Template plantillaMetaPrototipo(Zona zona) {
    return Template{"metaPrototipo", [zona](GameObject& raiz) {
                        // Far enough into the last piece that the camera, behind the stopped
                        // car, still has road under its view.
                        const float x = 12;
                        auto malla = ensamblaje::mallaCompartida("prototipo/meta", [x](Mesh& m) {
                            const Color negro{0.08f, 0.08f, 0.08f, 1};
                            for (int i = 0; i < 12; ++i)
                                for (int j = 0; j < 2; ++j)
                                    m.addQuadUp({x - 0.75f + 1.5f * static_cast<float>(j), 0.015f,
                                                 -5.25f + static_cast<float>(i) * 0.95f},
                                                {1.5f, 0, 0.95f}, (i + j) % 2 == 0 ? blanco : negro);
                            m.addBox({x, 2.5f, 6.2f}, {0.4f, 5, 0.4f}, blanco);
                            m.addBox({x, 2.5f, -6.2f}, {0.4f, 5, 0.4f}, blanco);
                            m.addBox({x, 5.2f, 0}, {0.6f, 1, 12.8f}, naranja);
                        });
                        ponerMalla(raiz, malla, "meta", {1, 1, 1, 1});
                        ponerCaja(raiz, {x + 1.5f, 1.5f, 0}, {2, 3, anchoSensor}, true);
                        raiz.addComponent<BarreraMeta>();
                        // The road goes on past the gate.
                        ponerPiezas(raiz, {3}, zona);
                    }};
}

void construirCarroPrototipo(GameObject& raiz, int modelo) {
    const FormaCarro f = formaCarro(modelo);
    raiz.tag = "Player";
    auto& rb = raiz.addComponent<RigidBody>();
    rb.mass = 1000;
    rb.drag = 5;
    rb.angularDrag = 5;
    rb.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    const float alto = f.despeje + f.altoCuerpo;
    ponerCaja(raiz, {0, alto * 0.5f, 0}, {f.largo, alto, f.ancho}).friction = 0.6f;
    construirVisualCarro(raiz, f, "prototipo/carro" + std::to_string(modelo));

    // Lane sensors on both sides, kept square to the road while the car yaws.
    GameObject* sensores = hijo(raiz, "SensoresCarril", {0, 0.4f, 0});
    sensores->addComponent<ResetLocalRotacion>();
    auto& control = raiz.addComponent<qlm_control_por_carriles>();
    for (int lado : {-1, +1}) {
        GameObject* s = hijo(*sensores, lado < 0 ? "SensorDerecho" : "SensorIzquierdo",
                             {0, 0, lado * (f.ancho * 0.5f + 0.2f)});
        ponerCaja(*s, {}, {0.6f, 0.6f, 0.3f}, true);
        auto& sc = s->addComponent<sensor_carril>();
        sc.fuerza = 1;
        (lado < 0 ? control.sensorManejoDerecho : control.sensorManejoIzquierdo).push_back(&sc);
    }
    GameObject* paraChoques = hijo(raiz, "ParaChoquesEspecia", {f.largo * 0.5f + 0.35f, 0.6f, 0});
    ponerCaja(*paraChoques, {}, {0.5f, 0.9f, f.ancho * 0.8f}, true);
    paraChoques->addComponent<ParaChoquesEspecia>();

    raiz.addComponent<MovimientoPorcarrilesV2>();
}
