// The lane-runner prototype: the track kit's mount rules and the builder's three modes, the
// chaining of segments by their sensors over a long headless run, the end of the schedule,
// the self-driving car's speed, the restart barrier, the marker steering's cool-down, and
// the screen reached from the developer screen and left with Back.
#include "estado/Mensajes.h"
#include "estado/Prototipo.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/Draw2D.h"
#include "platform/services/Log.h"
#include "platform/ui/Ui.h"
#include "prototype/Mensajes.h"
#include "prototype/MovimientoPorcarrilesV2.h"
#include "prototype/NoSonKinematicos.h"
#include "prototype/OponenteQLMv2.h"
#include "prototype/ParaChoquesEspecia.h"
#include "prototype/ResetLocalRotacion.h"
#include "prototype/carril.h"
#include "prototype/contenedorDeObjetos.h"
#include "prototype/juegoOnlineProcedural.h"
#include "prototype/objetivo_para_camara.h"
#include "prototype/puntoDeMontaje.h"
#include "prototype/puntoDeMontajeAutomaticoPorBloque.h"
#include "prototype/qlm_.h"
#include "prototype/qlm_control_por_carriles.h"
#include "prototype/segmentoOnlineProcedural.h"
#include "prototype/sensor_carril.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/pilotoPrototipo.h"
#include "tools/sesionCarrera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

int lineasCon(const std::string& texto) {
    const auto& l = Log::captured();
    return static_cast<int>(std::count_if(
        l.begin(), l.end(), [&](const std::string& s) { return s.find(texto) != std::string::npos; }));
}

class Prototipo : public ::testing::Test {
protected:
    FreshGame juegoNuevo;
    HeadlessBackend* headless = nullptr;
    Prototipo() {
        Engine::reset();
        registerGameScenes();
        headless = &Engine::useHeadless(1.0f / 60);
    }
    ~Prototipo() override { Engine::reset(); }

    // A catalogue whose entries build an object named "obj<id>", noting the order built in.
    contenedorDeObjetos& catalogo(GameObject& o, const std::vector<int>& ids) {
        auto& c = o.addComponent<contenedorDeObjetos>();
        for (int id : ids) {
            itemSpawn e;
            e.v_id = id;
            e.objeto =
                Template{"obj" + std::to_string(id), [this, id](GameObject&) { construidos.push_back(id); }};
            c.objetos.push_back(e);
        }
        return c;
    }
    // A segment of length 10 with its end point.
    static Template segmentoDePrueba(int id) {
        return Template{"seg" + std::to_string(id), [](GameObject& raiz) {
                            auto& s = raiz.addComponent<segmentoOnlineProcedural>();
                            s.fin = ObjectRef{GameObject::create("fin", &raiz.transform())};
                            s.fin->transform().setLocalPosition({10, 0, 0});
                        }};
    }
    // A builder on its own object with a mount point that accepts `validos` (none: the
    // built-in list of kind 1), started.
    juegoOnlineProcedural&
    constructor(std::optional<std::vector<int>> validos, std::optional<std::map<int, int>> agenda,
                juegoOnlineProcedural::modo modo = juegoOnlineProcedural::modo::secuencial) {
        GameObject* o = GameObject::create("pista");
        auto& c = o->addComponent<contenedorDeObjetos>();
        for (int id : {201, 202, 203}) {
            itemSpawn e;
            e.v_id = id;
            e.objeto = segmentoDePrueba(id);
            c.objetos.push_back(e);
        }
        auto& p = o->addComponent<puntoDeMontaje>();
        p.datos = &c;
        if (validos) {
            p.usarObjetosValidosManual = true;
            p.objetosValidos = *validos;
        }
        auto& j = o->addComponent<juegoOnlineProcedural>();
        j.posPuntoDeMontajeInicial = ObjectRef{GameObject::create("inicio", &o->transform())};
        j.v_listaIdSegmentos = agenda;
        j.v_modo = modo;
        Engine::step();
        return j;
    }
    std::vector<int> construidos;
};

TEST(PuntoDeMontaje, BuiltInValidListsByKind) {
    struct Caso {
        int id;
        std::vector<int> validos;
    } casos[] = {{0, {1001, 1002, 1003, 1004, 1005, 1006, 1007}},
                 {8, {1601, 1602, 1603, 1604}},
                 {9, {1501, 1502, 1503, 1504}},
                 {1, {-1}},
                 {-4, {-1}}};
    for (const Caso& c : casos) EXPECT_EQ(puntoDeMontaje::listaObjetosValidos(c.id), c.validos) << c.id;
}

// Which ids a point takes, and where what it mounts ends up: at the point, at the external
// point (given or found by name), or parked below the world when the external one is missing.
TEST_F(Prototipo, MountPointTakesOnlyItsValidIdsAndPlacesThemByItsRules) {
    enum class Externo { No, Dado, PorNombre, Falta };
    struct Caso {
        const char* nombre;
        int id;
        std::vector<int> manual; // empty: the built-in list
        Externo externo;
        int montar;
        bool monta;
    } casos[] = {
        {"kind 8 takes 1601", 8, {}, Externo::No, 1601, true},
        {"kind 8 ignores 1001", 8, {}, Externo::No, 1001, false},
        {"kind 0 takes 1001", 0, {}, Externo::No, 1001, true},
        {"kind 1 takes nothing", 1, {}, Externo::No, 201, false},
        {"a manual list", 1, {201}, Externo::No, 201, true},
        {"at the external point", 8, {}, Externo::Dado, 1602, true},
        {"external point found by name", 8, {}, Externo::PorNombre, 1602, true},
        {"external point missing", 8, {}, Externo::Falta, 1602, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Engine::reset();
        construidos.clear();
        GameObject* datos = GameObject::create("datos");
        auto& cat = catalogo(*datos, {201, 1001, 1601, 1602});
        GameObject* externo = GameObject::create("externo");
        externo->transform().setPosition({-3, 0, 7});
        externo->transform().setEulerAngles({0, 30, 0});
        Template t{"punto", [&](GameObject& r) {
                       auto& q = r.addComponent<puntoDeMontaje>();
                       q.id = c.id;
                       q.usarObjetosValidosManual = !c.manual.empty();
                       q.objetosValidos = c.manual;
                       q.datos = &cat;
                       q.usarPuntoDeMontajeExterno = c.externo != Externo::No;
                       if (c.externo == Externo::Dado) q.puntoDeMontajeExterno = ObjectRef{externo};
                       if (c.externo == Externo::PorNombre) q.nombrePuntoMontajeExterno = "externo";
                       if (c.externo == Externo::Falta) q.nombrePuntoMontajeExterno = "noExiste";
                   }};
        t.position = {5, 1, 2};
        t.eulerAngles = {0, 90, 0};
        GameObject* raiz = GameObject::instantiate(t);
        auto* q = raiz->getComponent<puntoDeMontaje>();
        q->montar(c.montar);
        GameObject* m = q->objetoEquipable.get();
        ASSERT_EQ(m != nullptr, c.monta);
        if (!m) {
            EXPECT_TRUE(construidos.empty());
            continue;
        }
        EXPECT_EQ(construidos, std::vector<int>{c.montar});
        Transform* padre = c.externo == Externo::No      ? &raiz->transform()
                           : c.externo == Externo::Falta ? nullptr
                                                         : &externo->transform();
        EXPECT_EQ(m->transform().parent(), padre);
        const Vec3 lugar = padre ? padre->position() : Vec3{0, -100, 0};
        const float giro = padre ? padre->eulerAngles().y : 0;
        EXPECT_NEAR(Vec3::distance(m->transform().position(), lugar), 0, 1e-4f);
        EXPECT_NEAR(m->transform().eulerAngles().y, giro, 1e-3f);
    }
}

TEST_F(Prototipo, MountPointDestroysTheOldObjectOnlyWhenAskedTo) {
    for (bool destruir : {true, false}) {
        SCOPED_TRACE(destruir);
        Engine::reset();
        GameObject* o = GameObject::create("punto");
        auto& p = o->addComponent<puntoDeMontaje>();
        p.id = 8;
        p.objetosValidos = puntoDeMontaje::listaObjetosValidos(8);
        p.datos = &catalogo(*o, {1601, 1602});
        p.v_DestruirAlMontar = destruir;
        p.montar(1601);
        ObjectRef primero = p.objetoEquipable;
        p.montar(1602);
        Engine::step();
        EXPECT_EQ(static_cast<bool>(primero), !destruir);
        EXPECT_EQ(p.objetoEquipable->name, "obj1602");
    }
}

// A range of ids is mounted in order on every point below the block; a point that takes
// several keeps the last.
TEST_F(Prototipo, BlockMountingWithARangeMountsEachIdInOrder) {
    GameObject* bloque = GameObject::create("bloque");
    auto& datos = catalogo(*bloque, {3, 4, 5, 6, 7});
    auto& b = bloque->addComponent<puntoDeMontajeAutomaticoPorBloque>();
    b.v_usarRango = true;
    b.v_min = 3;
    b.v_max = 6;
    b.v_contenedorDatos = &datos;
    auto punto = [&](const char* nombre, std::vector<int> validos) {
        auto& p = GameObject::create(nombre, &bloque->transform())->addComponent<puntoDeMontaje>();
        p.usarObjetosValidosManual = true;
        p.objetosValidos = std::move(validos);
        return &p;
    };
    puntoDeMontaje* todos = punto("todos", {3, 4, 5});
    puntoDeMontaje* cuatro = punto("cuatro", {4});
    puntoDeMontaje* siete = punto("siete", {7});
    Engine::step();
    EXPECT_EQ(b.v_listaID, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(construidos, (std::vector<int>{3, 4, 4, 5}));
    EXPECT_EQ(todos->objetoEquipable->name, "obj5");
    EXPECT_EQ(cuatro->objetoEquipable->name, "obj4");
    EXPECT_FALSE(siete->objetoEquipable);
    EXPECT_EQ(siete->datos, &datos);
}

TEST_F(Prototipo, MaterialOutOfRangeIsNoneWithItsLogLine) {
    itemSpawn e;
    e.v_material = {Material("uno"), Material("dos")};
    EXPECT_EQ(e.materialLength(), 2);
    struct Caso {
        int indice;
        const char* nombre; // nullptr: none
    } casos[] = {{0, "uno"}, {1, "dos"}, {2, nullptr}, {-1, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        const int antes = lineasCon("prototype: Material Fuera de rango");
        const Material* m = e.materialId(c.indice);
        if (c.nombre) {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->name, c.nombre);
        } else {
            EXPECT_EQ(m, nullptr);
        }
        EXPECT_EQ(lineasCon("prototype: Material Fuera de rango") - antes, c.nombre ? 0 : 1);
    }
}

// The next segment by mode: in order from the schedule, a random valid id, or the schedule's
// entry when it is usable and a random valid id otherwise; any other mode gives 5001.
TEST_F(Prototipo, NextSegmentIdByMode) {
    using M = juegoOnlineProcedural::modo;
    const std::vector<int> validos{201, 202, 203};
    const std::map<int, int> agenda{{1, 202}, {2, -1}, {3, 999}, {4, 203}};
    struct Caso {
        M modo;
        int indice;
        int esperado; // 0 with `alAzar`: any valid id
        bool alAzar;
    } casos[] = {
        {M::secuencial, 1, 202, false},
        {M::secuencial, 4, 203, false},
        {M::secuencial, 9, 0, false},
        {M::aleatorio, 1, 0, true},
        {M::aleatorio, 9, 0, true},
        {M::mixto, 1, 202, false},
        {M::mixto, 4, 203, false},
        {M::mixto, 2, 0, true},
        {M::mixto, 3, 0, true},
        {M::mixto, 9, 0, true},
        {static_cast<M>(7), 1, 5001, false},
    };
    auto& j = constructor(validos, agenda);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.modo)) + " index " + std::to_string(c.indice));
        j.v_modo = c.modo;
        std::set<int> vistos;
        for (int vez = 0; vez < 60; ++vez) vistos.insert(j.getProximoID(c.indice));
        if (c.alAzar)
            EXPECT_EQ(vistos, (std::set<int>(validos.begin(), validos.end())));
        else
            EXPECT_EQ(vistos, std::set<int>{c.esperado});
    }
}

// A build that mounts nothing says so once and leaves the track as it was; with the default
// schedule and a built-in list that has none of its ids, nothing is built at all.
TEST_F(Prototipo, ABuildThatMountsNothingLeavesTheTrackAsItIs) {
    struct Caso {
        const char* nombre;
        std::optional<std::vector<int>> validos;
        std::optional<std::map<int, int>> agenda;
        int segmentosAlEmpezar;
    } casos[] = {
        {"the default schedule on a built-in list", std::nullopt, std::nullopt, 0},
        {"an id the point does not take", std::vector<int>{201, 202}, std::map<int, int>{{1, 201}, {2, 203}},
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Engine::reset();
        const int antes = lineasCon("no se monto ningun segmento");
        auto& j = constructor(c.validos, c.agenda);
        Engine::step();
        ASSERT_EQ(static_cast<int>(j.segmentosVivos().size()), c.segmentosAlEmpezar);
        const GameObject* fin = j.posPuntoDeMontajeActual.get();
        const int tras = lineasCon("no se monto ningun segmento");
        j.crear(2);
        Engine::step();
        EXPECT_EQ(lineasCon("no se monto ningun segmento") - tras, 1);
        EXPECT_EQ(static_cast<int>(j.segmentosVivos().size()), c.segmentosAlEmpezar);
        EXPECT_EQ(j.posPuntoDeMontajeActual.get(), fin);
        EXPECT_GE(tras - antes, c.segmentosAlEmpezar == 0 ? 1 : 0);
    }
    EXPECT_EQ(juegoOnlineProcedural::listaPorDefecto(),
              (std::map<int, int>{{0, 201},  {1, 202},  {2, 202},  {3, 201},  {4, 201},  {5, 202},  {6, 202},
                                  {7, 201},  {8, 201},  {9, 202},  {10, 202}, {11, 201}, {12, 201}, {13, 202},
                                  {14, 202}, {15, 201}, {16, 201}, {17, 202}, {18, 202}, {19, 201}}));
}

// Segments chain end to end with rising ids; past the schedule's last index comes the
// finish, once.
TEST_F(Prototipo, SegmentsChainEndToEndAndTheScheduleEndsInTheFinish) {
    auto& j = constructor(std::vector<int>{201, 202}, std::map<int, int>{{1, 201}, {2, 202}, {3, 201}});
    j.meta = Template{"meta", [](GameObject&) {}};
    for (int id = 2; id <= 5; ++id) j.crear(id);
    Engine::step();
    const auto vivos = j.segmentosVivos();
    ASSERT_EQ(vivos.size(), 3u);
    for (size_t i = 0; i < vivos.size(); ++i) {
        EXPECT_EQ(vivos[i]->v_idSegmento, static_cast<int>(i) + 2);
        EXPECT_NEAR(vivos[i]->transform().position().x, 10.0f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(vivos[i]->transform().parent(), &j.transform());
    }
    EXPECT_TRUE(j.pistaTerminada());
    int metas = 0;
    for (Transform* h : j.transform().children()) metas += h->gameObject()->name == "meta";
    EXPECT_EQ(metas, 1);
    j.reiniciar();
    Engine::step();
    EXPECT_FALSE(j.pistaTerminada());
    EXPECT_EQ(j.segmentosVivos().size(), 1u);
}

// With speed 0 the car covers 16 m a second whatever the frame rate; each 0.1 of own speed
// adds 0.8 m/s.
TEST_F(Prototipo, CarTravelsSixteenMetresASecondAtSpeedZero) {
    struct Caso {
        float velocidad;
        float dt;
        float metros;
    } casos[] = {{0, 1.0f / 60, 16}, {0, 1.0f / 30, 16}, {3, 1.0f / 60, 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.velocidad) + " at " + std::to_string(c.dt));
        Engine::reset();
        Engine::useHeadless(c.dt);
        // The race clock stands still here, so the car keeps its speed.
        GameObject* o = GameObject::create("carro");
        auto& m = o->addComponent<MovimientoPorcarrilesV2>();
        m.velocidad = c.velocidad;
        m.miCarril = 1;
        Engine::step();
        const float x0 = o->transform().position().x;
        Engine::runFrames(static_cast<int>(std::lround(1 / c.dt)));
        EXPECT_NEAR(o->transform().position().x - x0, c.metros, 0.01f);
    }
}

// A barrier hit puts the car back at x = 0, square to the road, at half its speed.
TEST_F(Prototipo, BarrierAtX350SendsTheCarBackToZeroAtHalfSpeed) {
    GameObject* control = GameObject::create("qlm_");
    auto& q = control->addComponent<qlm_>();
    q.umbralOrigen = 1e6f;
    GameObject* carro = GameObject::create("carro");
    carro->tag = "Player";
    carro->transform().setPosition({350, 0.5f, 1.45f});
    carro->transform().setEulerAngles({0, 20, 0});
    auto& rb = carro->addComponent<RigidBody>();
    rb.useGravity = false;
    carro->addComponent<BoxCollider>();
    auto& m = carro->addComponent<MovimientoPorcarrilesV2>();
    m.enabled = false;
    m.velocidad = 4;
    q.CarroJugador = ObjectRef{carro};
    Engine::step();
    rb.setVelocity({0, 0, 4});
    rb.setAngularVelocity({0, 1, 0});

    GameObject* barrera = GameObject::create("barrera", &control->transform());
    barrera->sendMessageUpwards(mensajes::Barrera);

    EXPECT_NEAR(carro->transform().position().x, 0, 1e-5f);
    EXPECT_NEAR(carro->transform().position().z, 1.45f, 1e-5f);
    EXPECT_NEAR(carro->transform().position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(carro->transform().eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(rb.velocity().z, 2, 1e-5f);
    EXPECT_EQ(rb.angularVelocity(), Vec3{});
    EXPECT_FLOAT_EQ(m.velocidad, 2);
    EXPECT_EQ(prototipo.reinicios, 1);
}

// Four presses inside the cool-down move the target lane once; at the last lane a press
// keeps it and still says where it is.
TEST_F(Prototipo, MarkerSteeringCoolsDownForATenthOfASecond) {
    auto& c = GameObject::create("carro")->addComponent<qlm_control_por_carriles>();
    Engine::step();
    headless->script({{0.0f, InputEvent::press(Key::D)},
                      {0.03f, InputEvent::press(Key::D)},
                      {0.06f, InputEvent::press(Key::D)},
                      {0.085f, InputEvent::press(Key::D)}});
    Engine::runFor(0.1f);
    EXPECT_EQ(c.carrilObjetivo, 2);
    Engine::runFor(0.1f);
    EXPECT_FALSE(c.DerechaBloqueada);
    headless->script({{0.0f, InputEvent::press(Key::D)}});
    Engine::runFor(0.2f);
    EXPECT_EQ(c.carrilObjetivo, 3);
    const int antes = lineasCon("prototype: actual d");
    headless->script({{0.0f, InputEvent::press(Key::D)}});
    Engine::runFor(0.05f);
    EXPECT_EQ(c.carrilObjetivo, 3);
    EXPECT_EQ(lineasCon("prototype: actual d") - antes, 1);
}

// The side sensors keep the lane markers they touch, and the marker steering sums the pull of
// the sensors touching the target lane's marker, right minus left.
TEST_F(Prototipo, LaneSensorsKeepTheMarkersTheyTouchAndThePullIsSummed) {
    Physics::setGravity({});
    auto marcador = [](const char* id, float z) {
        GameObject* o = GameObject::create(std::string("carril_") + id);
        o->transform().setPosition({0, 0, z});
        auto& c = o->addComponent<BoxCollider>();
        c.size = {40, 1, 0.3f};
        c.isTrigger = true;
        o->addComponent<carril>().id = id;
    };
    marcador("b", 1.45f);
    marcador("c", -1.45f);
    GameObject* carro = GameObject::create("carro");
    auto& rb = carro->addComponent<RigidBody>();
    rb.useGravity = false;
    auto& control = carro->addComponent<qlm_control_por_carriles>();
    control.carrilObjetivo = 2;
    auto sensor = [&](float z, float fuerza) {
        GameObject* o = GameObject::create("sensor", &carro->transform());
        o->transform().setLocalPosition({0, 0, z});
        auto& c = o->addComponent<BoxCollider>();
        c.size = {0.6f, 0.6f, 0.3f};
        c.isTrigger = true;
        auto& s = o->addComponent<sensor_carril>();
        s.fuerza = fuerza;
        return &s;
    };
    sensor_carril* derecho = sensor(-1.45f, 2);
    sensor_carril* izquierdo = sensor(1.45f, 0.5f);
    control.sensorManejoDerecho = {derecho};
    control.sensorManejoIzquierdo = {izquierdo};
    Engine::runFrames(3);
    EXPECT_EQ(derecho->misCarriles, std::vector<std::string>{"c"});
    EXPECT_EQ(izquierdo->misCarriles, std::vector<std::string>{"b"});
    EXPECT_FLOAT_EQ(control.fuerzaHorizontal, 2);
    control.carrilObjetivo = 1;
    Engine::step();
    EXPECT_FLOAT_EQ(control.fuerzaHorizontal, -0.5f);
    // Moved off both markers, the sensors forget them.
    rb.setPosition({0, 0, 0.7f});
    Engine::runFrames(3);
    EXPECT_TRUE(derecho->misCarriles.empty());
    EXPECT_TRUE(izquierdo->misCarriles.empty());
    EXPECT_FLOAT_EQ(control.fuerzaHorizontal, 0);
}

// The small helpers: the camera target in its three modes, the slow car's 6 m/s, the stack
// that falls a moment after it appears and goes five seconds later, the rotation put square
// again, and the special bumper's fling.
TEST_F(Prototipo, UtilityComponentsDoWhatTheyAreFor) {
    Physics::setGravity({});
    GameObject* jugador = GameObject::create("jugador");
    jugador->tag = "Player";
    jugador->transform().setPosition({30, 2, -3.5f});
    using Modo = objetivo_para_camara::modoSeguimiento;
    struct Caso {
        Modo modo;
        Vec3 esperado;
    } casos[] = {{Modo::todo, {30, 2, -3.5f}}, {Modo::Z, {0, 0, -3.5f}}, {Modo::XY, {7, 7, 7}}};
    for (const Caso& c : casos) {
        GameObject* o = GameObject::create("objetivo");
        o->transform().setPosition({7, 7, 7});
        o->addComponent<objetivo_para_camara>().modo = c.modo;
        Engine::step();
        EXPECT_NEAR(Vec3::distance(o->transform().position(), c.esperado), 0, 1e-5f)
            << static_cast<int>(c.modo);
    }
    EXPECT_EQ(lineasCon("NO ESTA IMPLEMENTADO PERESOSO!!!!"), 1);

    GameObject* lento = GameObject::create("lento");
    lento->transform().setEulerAngles({0, 90, 0});
    lento->addComponent<OponenteQLMv2>();
    Engine::step();
    const Vec3 antes = lento->transform().position();
    Engine::runFrames(60);
    EXPECT_NEAR(Vec3::distance(lento->transform().position(), antes), 6, 0.01f);
    EXPECT_NEAR(lento->transform().position().z - antes.z, -6, 0.01f) << "along its own right axis";

    GameObject* pila = GameObject::create("pila");
    auto& caja = GameObject::create("caja", &pila->transform())->addComponent<RigidBody>();
    caja.isKinematic = true;
    pila->addComponent<NoSonKinematicos>();
    Engine::step();
    EXPECT_TRUE(caja.isKinematic);
    Engine::runFor(0.05f);
    EXPECT_FALSE(caja.isKinematic);
    ObjectRef refPila{pila};
    Engine::runFor(4.8f);
    EXPECT_TRUE(refPila);
    Engine::runFor(0.3f);
    EXPECT_FALSE(refPila);

    GameObject* giro = GameObject::create("giro", &jugador->transform());
    giro->addComponent<ResetLocalRotacion>();
    giro->transform().setLocalEulerAngles({0, 45, 0});
    Engine::runFor(0.12f);
    EXPECT_NEAR(giro->transform().localEulerAngles().y, 0, 1e-4f);

    // A body inside the bumper is pushed up 250 N·s every step, and spun only when the draw is -1.
    GameObject* paraChoques = GameObject::create("paraChoques");
    paraChoques->transform().setPosition({0, 50, 0});
    auto& zona = paraChoques->addComponent<BoxCollider>();
    zona.size = {4, 4, 4};
    zona.isTrigger = true;
    paraChoques->addComponent<ParaChoquesEspecia>();
    GameObject* objeto = GameObject::create("objeto");
    objeto->transform().setPosition({0, 50, 0});
    auto& rb = objeto->addComponent<RigidBody>();
    rb.mass = 100;
    rb.useGravity = false;
    objeto->addComponent<BoxCollider>();
    const int antesLog = lineasCon("prototype: Parachoques");
    Engine::runFrames(2);
    const int pasos = lineasCon("prototype: Parachoques") - antesLog;
    ASSERT_GE(pasos, 1);
    EXPECT_NEAR(rb.velocity().y, 2.5f * static_cast<float>(pasos), 0.05f);
    EXPECT_NEAR(rb.velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().z, 0, 1e-4f);
    // k x 300 about the local down axis with k -1 or 0: a spin, when there is one, turns it
    // about its up axis.
    EXPECT_GE(rb.angularVelocity().y, -1e-4f);
}

class PantallaPrototipo : public Prototipo {
protected:
    void abrir(const std::string& escena) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, std::nullopt, std::nullopt, error)) << error;
    }
    static juegoOnlineProcedural* pista() {
        GameObject* o = GameObject::find("juegoOnlineProcedural");
        return o ? o->getComponent<juegoOnlineProcedural>() : nullptr;
    }
    void tocar(const std::string& nombre) {
        GameObject* o = objetoLlamado(nombre);
        ASSERT_TRUE(o) << nombre;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        headless->script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
        Engine::runFrames(5);
    }
};

// Driven by the built-in driver, the track is built ahead and removed behind as the car goes:
// over three minutes of an endless track the live segments stay few, the car stays near
// the origin while the distance grows, and nothing piles up.
TEST_F(PantallaPrototipo, SensorsChainTheTrackAheadAndClearItBehindOverALongRun) {
    abrir("prototipo");
    ASSERT_EQ(Scenes::activeName(), "prototipo");
    pista()->v_modo = juegoOnlineProcedural::modo::aleatorio;
    GameObject::create("piloto")->addComponent<pilotoPrototipo>();
    size_t maxSegmentos = 0, maxObjetosAlPrincipio = 0, maxObjetosAlFinal = 0;
    float maxX = 0;
    const int minuto = 3600;
    for (int f = 0; f < 3 * minuto; ++f) {
        Engine::step();
        maxSegmentos = std::max(maxSegmentos, pista()->segmentosVivos().size());
        maxX = std::max(maxX, std::fabs(GameObject::findWithTag("Player")->transform().position().x));
        size_t& maxObjetos = f < minuto ? maxObjetosAlPrincipio : maxObjetosAlFinal;
        if (f < minuto || f >= 2 * minuto) maxObjetos = std::max(maxObjetos, Engine::objects().size());
    }
    EXPECT_LE(maxSegmentos, 4u);
    EXPECT_GE(prototipo.segmentos, 60);
    EXPECT_GT(prototipo.recorrido, 6000);
    EXPECT_LT(maxX, 200 + 5) << "the world is shifted back before the car gets far";
    EXPECT_GT(prototipo.origen, 5000);
    EXPECT_LE(maxObjetosAlFinal, maxObjetosAlPrincipio + maxObjetosAlPrincipio / 4);
    const auto vivos = pista()->segmentosVivos();
    for (size_t i = 1; i < vivos.size(); ++i)
        EXPECT_EQ(vivos[i]->v_idSegmento, vivos[i - 1]->v_idSegmento + 1);
    todoMensajeTuvoReceptor();
}

// A minute of the screen's own schedule under the built-in driver covers more than 20
// segments, steering round nearly everything.
TEST_F(PantallaPrototipo, AMinuteOfAutoplayDrivesOverTwentySegments) {
    abrir("prototipo");
    GameObject::create("piloto")->addComponent<pilotoPrototipo>();
    Engine::runFrames(3600);
    EXPECT_GE(prototipo.segmentos, 20) << pilotoPrototipo::resumen();
    EXPECT_LE(prototipo.reinicios, 4) << pilotoPrototipo::resumen();
    EXPECT_THAT(pilotoPrototipo::resumen(),
                ::testing::MatchesRegex("prototipo: segments=[0-9]+ distance=[0-9.]+m time=[0-9.]+s "
                                        "restarts=[0-9]+ ending=(finish|none)"));
    todoMensajeTuvoReceptor();
}

// Past the schedule's last entry the finish gate stops the car and the result panel offers
// the run again or the way back.
TEST_F(PantallaPrototipo, AShortScheduleEndsInTheFinishWithItsResultPanel) {
    for (const char* boton : {"ButtonOtraVez", "ButtonVolver"}) {
        SCOPED_TRACE(boton);
        abrir("prototipo");
        pista()->setListaIdSegmentos({{1, 201}, {2, 203}});
        Engine::runFrames(900);
        ASSERT_TRUE(prototipo.terminado) << pilotoPrototipo::resumen();
        EXPECT_TRUE(pista()->pistaTerminada());
        EXPECT_TRUE(objetoLlamado("PanelResultado")->activeInHierarchy());
        const float x = GameObject::findWithTag("Player")->transform().position().x;
        Engine::runFrames(30);
        EXPECT_NEAR(GameObject::findWithTag("Player")->transform().position().x, x, 0.5f)
            << "stopped at the gate";
        tocar(boton);
        if (std::string(boton) == "ButtonVolver") {
            EXPECT_EQ(Scenes::activeName(), "desarrolloModo");
        } else {
            EXPECT_EQ(Scenes::activeName(), "prototipo");
            EXPECT_FALSE(prototipo.terminado);
            EXPECT_FALSE(objetoLlamado("PanelResultado")->activeInHierarchy());
        }
    }
    todoMensajeTuvoReceptor();
}

// The developer screen's button opens the prototype; the back key leads back to it, and a
// tap on the right half of the screen changes lane as the D key does.
TEST_F(PantallaPrototipo, ReachedFromTheDeveloperScreenPlayedByTouchAndLeftWithBack) {
    abrir("desarrolloModo");
    Engine::step();
    Rect boton{};
    const auto& cmds = Draw2D::commands();
    for (std::size_t i = 1; i < cmds.size(); ++i)
        if (cmds[i].kind == Draw2D::Kind::Text && cmds[i].text == "Prototipo") boton = cmds[i - 1].rect;
    ASSERT_GT(boton.w, 0);
    headless->script({{0.0f, InputEvent::tap(boton.x + boton.w / 2, boton.y + boton.h / 2)}});
    Engine::runFrames(3);
    ASSERT_EQ(Scenes::activeName(), "prototipo");
    Engine::runFrames(2);
    auto* mov = GameObject::findWithTag("Player")->getComponent<MovimientoPorcarrilesV2>();
    const int carril = mov->miCarril;
    tocar("CarrilDerecho");
    EXPECT_EQ(mov->miCarril, carril + 1);
    tocar("CarrilIzquierdo");
    EXPECT_EQ(mov->miCarril, carril);
    headless->script({{0.0f, InputEvent::press(KeyBack)}});
    Engine::runFrames(3);
    EXPECT_EQ(Scenes::activeName(), "desarrolloModo");
    todoMensajeTuvoReceptor();
}

} // namespace
