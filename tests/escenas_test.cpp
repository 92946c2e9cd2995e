// The race screens and the content they are built from: every zone runs, the car models
// are told apart by their shape, the road pieces lay asphalt exactly under the open lanes,
// a long run keeps the road continuous and leaves nothing piling up, and the things on
// the road do to the car what they should.
#include "components/PuntoDeMontajeV2.h"
#include "contenido/Escenografia.h"
#include "contenido/ModelosCarros.h"
#include "contenido/PiezasCamino.h"
#include "contenido/Recolectables.h"
#include "contenido/Trafico.h"
#include "estado/PerfilJugador.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Render.h"
#include "platform/services/Log.h"
#include "race/MovimientoTerreno.h"
#include "race/SensorDelantero.h"
#include "race/carro.h"
#include "race/generarEnemigos.h"
#include "race/juego.h"
#include "race/movimientoObjetos.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "race/ruwdas.h"
#include "race/sensorTrasero.h"
#include "race/trenDelantero.h"
#include "scenes/Escenas.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class Escena : public ::testing::Test {
protected:
    Escena() {
        Engine::reset();
        registerGameScenes();
        Engine::useHeadless(1.0f / 60);
    }
    ~Escena() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    FreshGame juegoNuevo;
};

std::vector<GameObject*> vivos() {
    std::vector<GameObject*> v;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed()) v.push_back(o);
    return v;
}

template <class T> std::vector<GameObject*> conComponente() {
    std::vector<GameObject*> v;
    for (GameObject* o : vivos())
        if (o->getComponent<T>()) v.push_back(o);
    return v;
}

GameObject* cocheJugador() {
    auto v = conComponente<carro>();
    return v.empty() ? nullptr : v.front();
}

// Nothing but the car and the road: no traffic, roadside objects or pickups that could
// touch the car while a test watches it.
void despejarCamino() {
    for (GameObject* o : vivos()) {
        const bool generador = o->name == "generarEnemigos" || o->name == "GenerarPoderes" ||
                               o->name.rfind("GeneradorObjetos", 0) == 0;
        if (generador || o->getComponent<oponente>() || o->getComponent<poder>() ||
            o->getComponent<movimientoObjetos>())
            GameObject::destroy(o);
    }
    Engine::step();
}

// ---------------------------------------------------------------------------------------
// The zone screens.

class EscenaZona : public Escena, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscenaZona, CorreConElCocheSobreElCaminoYTodoLoQueElDirectorBusca) {
    ASSERT_TRUE(Scenes::load(GetParam()));
    Engine::runFrames(400);
    GameObject* coche = cocheJugador();
    ASSERT_NE(coche, nullptr);
    EXPECT_GT(carrera.recorrido, 0.0f);
    EXPECT_TRUE(perfil.juegoActivo);
    EXPECT_NEAR(coche->transform().position().y, 0.0f, 0.3f);
    // The log is being read: the director has written its start line.
    ASSERT_TRUE(Log::contains("busque menu resuktado"));
    EXPECT_FALSE(Log::contains("no encuentro"));
    EXPECT_FALSE(Log::contains("no model"));
    EXPECT_FALSE(Log::contains("no car browser"));
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, "Main Camera");
    EXPECT_LT(Camera::main()->transform().position().x, coche->transform().position().x);
}

INSTANTIATE_TEST_SUITE_P(Zonas, EscenaZona,
                         ::testing::Values("autopista", "rural", "ciudad", "montana", "desierto",
                                           "montana_nevada", "transCiudad"));

// A long arcade run, whose road speed keeps rising: the pieces always form one road from
// behind the camera to past the spawners, and the number of pieces, traffic cars, pickups
// and roadside objects stays bounded.
TEST_F(Escena, UnaCarreraLargaNoDejaHuecosNiAcumulaObjetos) {
    global.modoJuego = ModoJuego::Arcade;
    nivelEnCurso.nivelID = Nivel::idZonaArcade("autopista");
    ASSERT_TRUE(esZonaArcade(nivelEnCurso.nivelID));
    ASSERT_TRUE(Scenes::load("autopista"));
    size_t piezas = 0, trafico = 0, poderes = 0, escenario = 0, total = 0;
    for (int i = 0; i < 300; ++i) {
        carrera.vida = 1000000;
        Engine::runFor(0.5f);
        std::vector<std::pair<float, float>> tramos;
        for (GameObject* p : conComponente<MovimientoTerreno>()) {
            const float x = p->transform().position().x;
            tramos.push_back({x - largoPieza * 0.5f - solapePieza, x + largoPieza * 0.5f});
        }
        std::sort(tramos.begin(), tramos.end());
        float cubierto = -20;
        for (auto [desde, hasta] : tramos)
            if (desde <= cubierto) cubierto = std::max(cubierto, hasta);
        ASSERT_GT(cubierto, 142.5f) << "hole in the road after " << carrera.recorrido << " m";
        piezas = std::max(piezas, conComponente<MovimientoTerreno>().size());
        trafico = std::max(trafico, conComponente<oponente>().size());
        poderes = std::max(poderes, conComponente<poder>().size());
        escenario = std::max(escenario, conComponente<movimientoObjetos>().size());
        if (i == 100) total = vivos().size();
    }
    EXPECT_GT(carrera.recorrido, 3000.0f);
    EXPECT_GT(carrera.velocidadActual, 35.0f);
    EXPECT_LE(piezas, 7u);
    // Waves of up to three cars between the spawner and the clean-up behind the camera.
    EXPECT_LE(trafico, 45u);
    EXPECT_LE(poderes, 12u);
    EXPECT_LE(escenario, 40u);
    EXPECT_LT(vivos().size(), total * 3 / 2);
}

// The lane keeping with the models' rigid bodies: the car reaches the new lane in about a
// second and does not swing past it.
TEST_F(Escena, ElCocheLlegaAlCarrilSinPasarse) {
    ASSERT_TRUE(Scenes::load("autopista"));
    despejarCamino();
    Engine::runFor(2);
    GameObject* coche = cocheJugador();
    ASSERT_NE(coche, nullptr);
    EXPECT_NEAR(coche->transform().position().z, global.carril[2], 0.25f);
    struct Caso {
        std::function<void()> mover;
        int carril;
    };
    const Caso casos[] = {
        {&carro::moverDerecha, 3},
        {[] { carro::moverIzquierda(), carro::moverIzquierda(), carro::moverIzquierda(); }, 0},
        {&carro::moverDerecha, 1}};
    for (const Caso& c : casos) {
        const float desde = coche->transform().position().z;
        const float hacia = global.carril[c.carril];
        const float sentido = hacia > desde ? 1.0f : -1.0f;
        c.mover();
        float pasado = 0;
        Engine::runFor(0.6f + 0.5f * std::fabs(hacia - desde) / 2.0f);
        EXPECT_NEAR(coche->transform().position().z, hacia, 0.3f) << "to lane " << c.carril;
        for (int f = 0; f < 90; ++f) {
            Engine::step();
            pasado = std::max(pasado, (coche->transform().position().z - hacia) * sentido);
        }
        EXPECT_LT(pasado, 0.5f) << "to lane " << c.carril;
        EXPECT_NEAR(coche->transform().position().x, -2.5f, 0.01f);
    }
}

// Traffic rides its lane on the road untouched, held by nothing but its lane: every car
// appears ahead of the player, on its lane and on the road, and stays there; the ones the
// player's car runs into are handed to the physics, and none of them shoves the car off its
// lane or off the road. The field and the desert are where traffic was once seen on the grass.
TEST_F(Escena, ElTraficoVaPorSuCarrilSobreElCaminoYNoEmpujaAlCoche) {
    for (const char* zona : {"autopista", "rural", "desierto"}) {
        SCOPED_TRACE(zona);
        ASSERT_TRUE(Scenes::load(zona));
        Engine::runFor(1);
        GameObject* coche = cocheJugador();
        ASSERT_NE(coche, nullptr);
        const float carrilCoche = coche->transform().position().z;
        std::set<const GameObject*> vistos;
        int sueltos = 0;
        for (int f = 0; f < 60 * 30; ++f) {
            carrera.vida = carrera.vidaBase = 100000;
            Engine::step();
            const Vec3 c = coche->transform().position();
            ASSERT_NEAR(c.z, carrilCoche, 0.3f) << "the car was pushed off its lane at frame " << f;
            ASSERT_NEAR(c.y, 0, 0.3f) << "the car was pushed off the road at frame " << f;
            for (GameObject* o : conComponente<oponente>()) {
                const oponente& op = *o->getComponent<oponente>();
                const RigidBody& rb = *o->getComponent<RigidBody>();
                const Vec3 p = o->transform().position();
                if (vistos.insert(o).second) {
                    EXPECT_GT(p.x, c.x) << "a car appeared behind the player";
                }
                if (!op.activo) {
                    sueltos += !rb.isKinematic;
                    continue;
                }
                if (!rb.isKinematic || op.fueraDelCamino()) continue; // knocked loose by a touched car
                ASSERT_EQ(p.z, global.carril[op.miCarril]) << "off its lane at frame " << f;
                ASSERT_NEAR(p.y, 0, 0.01f) << "off the road's surface at frame " << f;
            }
        }
        EXPECT_GT(vistos.size(), 10u);
        EXPECT_GT(carrera.toquesPartida, 0) << "nothing ran into the car: the test saw no touch";
        EXPECT_GT(sueltos, 0) << "no touched car went to the physics";
    }
}

// A car knocked askew drives on the way it points, which leads it off the road: once wholly
// past the road's edge it stops there, pushing nothing, instead of driving on over the grass,
// and the world carries it away like the roadside.
TEST_F(Escena, UnCarroDesviadoSeDetieneAlSalirDelCamino) {
    for (const char* zona : {"autopista", "rural", "desierto"}) {
        SCOPED_TRACE(zona);
        ASSERT_TRUE(Scenes::load(zona));
        Engine::runFor(3);
        GameObject* desviado = nullptr;
        for (GameObject* o : conComponente<oponente>())
            if (std::fabs(o->transform().position().z) > 3 &&
                (!desviado || o->transform().position().x > desviado->transform().position().x))
                desviado = o;
        ASSERT_NE(desviado, nullptr);
        oponente& op = *desviado->getComponent<oponente>();
        const RigidBody& rb = *desviado->getComponent<RigidBody>();
        const float lado = desviado->transform().position().z > 0 ? 1.0f : -1.0f;
        Collision golpe;
        op.onCollisionEnter(golpe);
        // Turned 25 degrees toward the outside of the road.
        Transform& t = desviado->transform();
        t.rotate(0, 25, 0);
        if ((t.transformPoint(Vec3::left()) - t.position()).z * lado < 0) t.rotate(0, -50, 0);
        const uint64_t id = desviado->instanceId();
        float zParado = 0;
        bool parado = false;
        for (int f = 0; f < 60 * 8; ++f) {
            carrera.vida = carrera.vidaBase = 100000;
            // Held by reference: the piece may leave the road during the step.
            const ObjectRef pieza(conComponente<MovimientoTerreno>().front());
            const float x = t.position().x - pieza->transform().position().x;
            Engine::step();
            bool vivo = false;
            for (GameObject* o : conComponente<oponente>()) vivo |= o->instanceId() == id;
            if (!vivo) break;
            const float z = t.position().z * lado;
            ASSERT_LT(z, 7.5f) << "driven over the grass at frame " << f;
            if (!op.fueraDelCamino()) continue;
            if (!parado) zParado = z, parado = true;
            EXPECT_TRUE(rb.isKinematic);
            EXPECT_NEAR(z, zParado, 1e-4f) << "moved sideways after it stopped, at frame " << f;
            if (const GameObject* p = pieza.get(); p && !p->isDestroyed()) {
                EXPECT_NEAR(t.position().x - p->transform().position().x, x, 1e-3f)
                    << "not carried like the roadside at frame " << f;
            }
        }
        EXPECT_TRUE(parado) << "the knocked car never left the road";
        EXPECT_GT(zParado, 5.0f);
    }
}

// The road, the roadside objects and the pickups move with one clock: seen from a road piece,
// whatever stands on the ground beside it with no body of its own never moves, at any frame,
// whatever the frame rate (from its third frame on: a new object starts moving with the
// first step after its start).
TEST_F(Escena, ElEscenarioYLosPremiosQuedanQuietosSobreElCamino) {
    for (float cuadro : {1.0f / 60, 1.0f / 144, 1.0f / 30}) {
        SCOPED_TRACE(cuadro);
        Engine::reset();
        registerGameScenes();
        Engine::useHeadless(cuadro);
        restablecerTodo();
        ASSERT_TRUE(Scenes::load("rural"));
        Engine::runFor(3);
        std::map<uint64_t, float> antes;
        std::map<uint64_t, int> visto;
        uint64_t piezaAntes = 0;
        int comparados = 0;
        for (int f = 0; f < 240; ++f) {
            carrera.vida = carrera.vidaBase = 100000;
            Engine::step();
            const auto piezas = conComponente<MovimientoTerreno>();
            ASSERT_FALSE(piezas.empty());
            const GameObject* pieza = piezas.front();
            // The offsets are taken from one piece; when it goes, the next frame starts afresh.
            if (pieza->instanceId() != piezaAntes) antes.clear();
            piezaAntes = pieza->instanceId();
            std::map<uint64_t, std::pair<const GameObject*, float>> ahora;
            for (GameObject* o : conComponente<movimientoObjetos>())
                if (!o->getComponent<RigidBody>()) ahora[o->instanceId()] = {o, o->transform().position().x};
            for (GameObject* o : conComponente<poder>())
                if (o->getComponent<poder>()->velocidadPoder == 0 && !o->getComponent<RigidBody>())
                    ahora[o->instanceId()] = {o, o->transform().position().x};
            std::map<uint64_t, float> relativos;
            for (auto& [id, o] : ahora) {
                const float x = relativos[id] = o.second - pieza->transform().position().x;
                auto a = antes.find(id);
                if (++visto[id] > 2 && a != antes.end()) {
                    ASSERT_NEAR(x, a->second, 1e-3f)
                        << o.first->name << " moved over the road at frame " << f;
                    ++comparados;
                }
            }
            antes = relativos;
        }
        EXPECT_GT(comparados, 1000);
    }
}

// What is put in the car's lane ahead of it reaches the car and does its part.
TEST_F(Escena, LoQueEstaEnElCarrilLlegaAlCocheYHaceLoSuyo) {
    struct Caso {
        const char* nombre;
        std::function<Template()> plantilla;
        std::function<bool(int vidaAntes)> hecho;
    };
    const Caso casos[] = {
        {"traffic car", [] { return plantillaTrafico(0); }, [](int v) { return carrera.vida == v - 13; }},
        {"obstacle", [] { return generadoresDeZona(Zona::Autopista).back().objeto; },
         [](int v) { return carrera.vida == v - 5; }},
        {"nitro", &plantillaNitro, [](int) { return carrera.poderes[0] == 1; }},
        {"bumper", &plantillaParachoques, [](int) { return carrera.poderes[0] == 2; }},
        {"repair", &plantillaReparacion, [](int) { return carrera.poderes[0] == 3; }},
        {"coin", &plantillaCredito, [](int) { return carrera.creditosPartida == 1; }},
    };
    for (const Caso& c : casos) {
        Engine::reset();
        registerGameScenes();
        Engine::useHeadless(1.0f / 60);
        restablecerTodo();
        ASSERT_TRUE(Scenes::load("autopista"));
        despejarCamino();
        Engine::runFor(1);
        GameObject* coche = cocheJugador();
        ASSERT_NE(coche, nullptr);
        const int vida = carrera.vida;
        GameObject* cosa = GameObject::instantiate(c.plantilla(), {10, 0.3f, global.carril[2]}, Vec3{});
        ASSERT_NE(cosa, nullptr);
        if (auto* o = cosa->getComponent<oponente>()) o->enabled = true;
        EXPECT_TRUE(Engine::runUntil([&] { return c.hecho(vida); }, 600)) << c.nombre;
        if (std::string(c.nombre) == "obstacle") {
            EXPECT_FALSE(cosa->getComponentInChildren<MeshRenderer>()->enabled) << "the obstacle shatters";
        }
    }
}

// From the high side camera, scenery on the near side of the road would hide the car: it
// fades to 8 % there and comes back in the chase view; the far side never fades.
TEST_F(Escena, ElEscenarioCercanoSeVeATravesDesdeLaCamaraLateral) {
    ASSERT_TRUE(Scenes::load("ciudad"));
    despejarCamino();
    GameObject* cerca = nullptr;
    GameObject* lejos = nullptr;
    for (const GeneradorZona& g : generadoresDeZona(Zona::Ciudad)) {
        if (g.obstaculo) continue;
        GameObject* o = GameObject::instantiate(g.objeto, {30, 0, g.posicion.z}, Vec3{});
        (g.posicion.z < 0 ? cerca : lejos) = o;
    }
    ASSERT_TRUE(cerca && lejos);
    auto alfa = [](GameObject* o) {
        return o->getComponentInChildren<MeshRenderer>()->materials.at(0).getColor("_Color").a;
    };
    Engine::runFor(0.3f);
    EXPECT_FLOAT_EQ(alfa(cerca), 1);
    carrera.modoCamara = 1;
    Engine::runFor(0.3f);
    EXPECT_FLOAT_EQ(alfa(cerca), 0.08f);
    EXPECT_FLOAT_EQ(alfa(lejos), 1);
    carrera.modoCamara = 0;
    Engine::runFor(0.3f);
    EXPECT_FLOAT_EQ(alfa(cerca), 1);
}

// The finish line stands on the road and passes the car as the goal distance is reached.
TEST_F(Escena, LaMetaCruzaElCocheAlLlegarALaDistancia) {
    ASSERT_TRUE(Scenes::load("autopista"));
    despejarCamino();
    nivelEnCurso.distanciaEstatica = 400;
    ASSERT_TRUE(Engine::runUntil([] { return GameObject::find("arco") != nullptr; }, 60 * 60));
    GameObject* arco = GameObject::find("arco");
    EXPECT_NEAR(arco->transform().position().y, 0.0f, 0.01f);
    EXPECT_GT(arco->transform().position().x, 80.0f);
    ASSERT_TRUE(Engine::runUntil([] { return carrera.finJuego; }, 60 * 60));
    EXPECT_NEAR(arco->transform().position().x, cocheJugador()->transform().position().x, 3.0f);
    EXPECT_NEAR(arco->transform().position().y, 0.0f, 0.01f);
}

// ---------------------------------------------------------------------------------------
// Car models.

struct Caja {
    Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
             std::numeric_limits<float>::lowest()};
    void incluir(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

// Everything the model draws, in world space.
Caja cajaDibujada(GameObject& raiz) {
    Caja c;
    for (MeshRenderer* r : raiz.getComponentsInChildren<MeshRenderer>(true))
        for (const Vertex& v : r->mesh->vertices) c.incluir(r->transform().transformPoint(v.position));
    return c;
}

const std::pair<int, const char*> plantillasDelNavegador[] = {
    {3, "carro1"},   {5, "carro2"},   {7, "carro3"},   {10, "carro4"},  {11, "carro5"},   {12, "carro11"},
    {15, "carro6"},  {16, "carro13"}, {18, "carro7"},  {19, "carro8"},  {20, "carro12"},  {22, "carro9"},
    {25, "carro10"}, {33, "carro1e"}, {35, "carro2e"}, {37, "carro3e"}, {40, "carro4e"},  {41, "carro5e"},
    {45, "carro6e"}, {48, "carro7e"}, {49, "carro8e"}, {52, "carro9e"}, {55, "carro10e"},
};

TEST_F(Escena, CadaModeloTieneLasPiezasQueUsaLaCarrera) {
    for (auto [id, nombre] : plantillasDelNavegador) {
        SCOPED_TRACE(nombre);
        Template t = plantillaCarro(id);
        EXPECT_EQ(t.name, nombre);
        GameObject* raiz = GameObject::instantiate(t, {0, 0, 0}, Vec3{});
        ASSERT_NE(raiz, nullptr);
        Transform& tr = raiz->transform();
        ASSERT_NE(raiz->getComponent<carro>(), nullptr);
        EXPECT_EQ(raiz->getComponent<carro>()->id, id);
        ASSERT_NE(raiz->getComponent<RigidBody>(), nullptr);

        Transform* carroceria = tr.find("carroceria");
        ASSERT_NE(carroceria, nullptr);
        EXPECT_NE(carroceria->gameObject()->getComponent<MeshRenderer>()->material().name.find("carroseria"),
                  std::string::npos);

        Transform* tren = tr.find("TrenDelantero");
        ASSERT_NE(tren, nullptr);
        EXPECT_NE(tren->gameObject()->getComponent<trenDelantero>(), nullptr);
        for (int i = 0; i < 4; ++i) {
            const std::string n = "Rueda" + std::to_string(i);
            Transform* rueda = i < 2 ? tren->find(n) : tr.find(n);
            ASSERT_NE(rueda, nullptr) << n;
            EXPECT_NE(rueda->gameObject()->getComponent<ruwdas>(), nullptr);
            // The wheel spins about its local up, which must be the axle.
            EXPECT_NEAR(std::fabs(rueda->up().z), 1.0f, 1e-4f) << n;
            Transform* punto = rueda->find("PuntoMontaje" + std::to_string(i));
            ASSERT_NE(punto, nullptr);
            EXPECT_NE(punto->gameObject()->getComponent<PuntoDeMontajeV2>(), nullptr);
            EXPECT_GT(std::fabs(punto->position().z), std::fabs(rueda->position().z))
                << "mount on the outer face";
        }
        for (auto [sensor, lado] : {std::pair{"SensorDelantero", 1.0f}, std::pair{"SensorTrasero", -1.0f}}) {
            Transform* s = tr.find(sensor);
            ASSERT_NE(s, nullptr);
            EXPECT_GT(s->position().x * lado, 1.0f) << sensor;
            ASSERT_NE(s->gameObject()->getComponent<BoxCollider>(), nullptr);
            EXPECT_TRUE(s->gameObject()->getComponent<BoxCollider>()->isTrigger);
        }
        EXPECT_NE(tr.find("SensorDelantero")->gameObject()->getComponent<SensorDelantero>(), nullptr);
        EXPECT_NE(tr.find("SensorTrasero")->gameObject()->getComponent<sensorTrasero>(), nullptr);
        GameObject::destroy(raiz);
        Engine::step();
    }
}

TEST_F(Escena, LosModelosSeDistinguenPorTamanoYForma) {
    std::vector<std::pair<int, Caja>> cajas;
    for (int id : idsModelosCarro()) {
        GameObject* raiz = GameObject::instantiate(plantillaCarro(id), {0, 0, 0}, Vec3{});
        cajas.push_back({id, cajaDibujada(*raiz)});
        GameObject::destroy(raiz);
        Engine::step();
    }
    ASSERT_EQ(cajas.size(), 23u);
    for (size_t i = 0; i < cajas.size(); ++i)
        for (size_t j = i + 1; j < cajas.size(); ++j) {
            const Vec3 a = cajas[i].second.max - cajas[i].second.min,
                       b = cajas[j].second.max - cajas[j].second.min;
            const float diferencia =
                std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
            EXPECT_GT(diferencia, 0.05f) << cajas[i].first << " and " << cajas[j].first << " look alike";
        }
}

// On the race screen the browser has a model for every car id it knows, and the model it
// places fits its rims on all four wheels.
TEST_F(Escena, ElNavegadorDeLaCarreraTieneCadaModeloYElCocheLlevaLlantas) {
    ASSERT_TRUE(Scenes::load("autopista"));
    Engine::runFrames(2);
    auto* navegador = GameObject::find("NavegarCarros")->getComponent<NavegarCarros>();
    for (int id : EstadoGaraje::idsConModelo()) {
        Template* t = navegador->plantilla(id);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(static_cast<bool>(*t)) << id;
        EXPECT_EQ(t->name, formaCarro(id).plantilla) << id;
    }
    GameObject* coche = cocheJugador();
    ASSERT_NE(coche, nullptr);
    auto puntos = coche->getComponentsInChildren<PuntoDeMontajeV2>();
    ASSERT_EQ(puntos.size(), 4u);
    for (PuntoDeMontajeV2* p : puntos) EXPECT_TRUE(static_cast<bool>(p->objetoMontado)) << p->objectName();
}

// ---------------------------------------------------------------------------------------
// Road pieces.

// An up-facing triangle of the mesh over (x, z).
bool cubre(const Mesh& m, float x, float z) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        if (Vec3::cross(b - a, c - a).y <= 0) continue;
        auto lado = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
        const float d1 = lado(a, b), d2 = lado(b, c), d3 = lado(c, a);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

struct CasoPieza {
    int tipo;
    // Lanes that are road where the piece meets the road behind it and the road ahead.
    std::array<int, 4> atras, delante;
};

const CasoPieza piezas[] = {
    {1, {1, 1, 1, 1}, {1, 1, 1, 1}},  {2, {1, 1, 1, 0}, {1, 1, 1, 0}},  {3, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {4, {0, 1, 1, 0}, {0, 1, 1, 0}},  {5, {1, 1, 1, 1}, {1, 1, 1, 0}},  {6, {1, 1, 1, 0}, {1, 1, 1, 1}},
    {7, {1, 1, 1, 1}, {0, 1, 1, 0}},  {8, {0, 1, 1, 0}, {1, 1, 1, 1}},  {9, {0, 0, 1, 1}, {0, 0, 1, 1}},
    {10, {0, 1, 1, 0}, {0, 1, 1, 0}}, {11, {1, 1, 0, 0}, {1, 1, 0, 0}}, {12, {1, 1, 1, 1}, {0, 0, 1, 1}},
    {13, {0, 0, 1, 1}, {1, 1, 1, 1}}, {14, {1, 1, 1, 1}, {0, 1, 1, 0}}, {15, {0, 1, 1, 0}, {1, 1, 1, 1}},
    {16, {1, 1, 1, 1}, {1, 1, 0, 0}}, {17, {1, 1, 0, 0}, {1, 1, 1, 1}},
};

TEST_F(Escena, LasPiezasLlevanAsfaltoSoloBajoLosCarrilesAbiertos) {
    variablesGolbales::iniciar();
    const float atras = -largoPieza * 0.5f + 1, delante = largoPieza * 0.5f - 1;
    for (Zona zona : {Zona::Autopista, Zona::Ciudad, Zona::MontanaNevada}) {
        const EstiloZona& estilo = estiloZona(zona);
        for (const CasoPieza& c : piezas) {
            SCOPED_TRACE("type " + std::to_string(c.tipo) + " in " + estilo.nombre);
            const Mesh asfalto = mallaAsfalto(c.tipo, estilo), arcen = mallaArcen(c.tipo, estilo);
            for (int carril = 0; carril < 4; ++carril) {
                const float z = global.carril[carril];
                EXPECT_EQ(cubre(asfalto, atras, z), c.atras[carril] == 1) << "lane " << carril << " behind";
                EXPECT_EQ(cubre(asfalto, delante, z), c.delante[carril] == 1)
                    << "lane " << carril << " ahead";
                // A lane open at both ends is road all along; one closed at both is verge all along.
                for (float x = atras; x <= delante; x += 3) {
                    if (c.atras[carril] && c.delante[carril]) {
                        EXPECT_TRUE(cubre(asfalto, x, z)) << x;
                    } else if (!c.atras[carril] && !c.delante[carril]) {
                        EXPECT_FALSE(cubre(asfalto, x, z)) << x;
                        EXPECT_TRUE(cubre(arcen, x, z)) << x;
                    }
                }
            }
            // The overlap under the piece ahead carries the same lanes as the piece's front end.
            for (int carril = 0; carril < 4; ++carril)
                EXPECT_EQ(cubre(asfalto, largoPieza * 0.5f + solapePieza * 0.5f, global.carril[carril]),
                          c.delante[carril] == 1);
        }
    }
}

// The drivable surface reaches under every lane, open or not, so a car steered into a closed
// lane runs on the verge; past the verges there is nothing to hold it.
TEST_F(Escena, LaPiezaSostieneAlCocheEnTodosLosCarrilesYNoMasAlla) {
    variablesGolbales::iniciar();
    GameObject* pieza = GameObject::instantiate(plantillaPieza(9, Zona::Autopista), {0, 0, 0}, Vec3{});
    ASSERT_NE(pieza, nullptr);
    Physics::syncTransforms();
    for (float z : global.carril) {
        auto golpe = Physics::raycast({0, 3, z}, {0, -1, 0}, 10);
        ASSERT_TRUE(golpe.has_value()) << z;
        EXPECT_NEAR(golpe->point.y, 0.0f, 1e-3f);
    }
    EXPECT_FALSE(Physics::raycast({0, 3, mitadAnchoFirme + 0.5f}, {0, -1, 0}, 10).has_value());
    EXPECT_FALSE(Physics::raycast({0, 3, -mitadAnchoFirme - 0.5f}, {0, -1, 0}, 10).has_value());
}

} // namespace
