// The player car on the road: lane rules, keyboard, acceleration, the fall check, lane
// keeping under physics, and the companions on the car model.
#include "estado/Mensajes.h"
#include "race/Mensajes.h"
#include "race/carro.h"

#include "components/ContenedorObjetosV2.h"
#include "components/PuntoDeMontajeV2.h"
#include "dragrace/acelerador.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/services/Log.h"
#include "race/CarroQLM.h"
#include "race/IDestruible.h"
#include "race/SensorDelantero.h"
#include "race/juego.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "race/ruwdas.h"
#include "race/sensorMuertePorCaida.h"
#include "race/sensorTrasero.h"
#include "race/trenDelantero.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/Perfil.h"
#include <cmath>
#include <string>
#include <vector>

namespace {

class CarroTest : public ::testing::Test {
protected:
    FreshGame game;
    CarroTest() {
        Engine::reset();
        carrera.miCarril = 1, carrera.velocidad = 0;
        variablesGolbales::iniciar();
        for (int i = 0; i < 60; ++i) perfil.MiCarro.emplace_back(i);
        perfil.juegoActivo = true;
    }
    ~CarroTest() override {
        Engine::reset();
        carrera.miCarril = 1, carrera.velocidad = 0;
        garaje = {};
    }

    // A car model as the race builds it: body, box collider and the two contact sensors.
    static GameObject* crearCarro(int id, Vec3 lugar) {
        GameObject* o = GameObject::create("carro");
        o->transform().setPosition(lugar);
        auto& rb = o->addComponent<RigidBody>();
        rb.mass = carro::masa;
        rb.drag = carro::arrastre;
        rb.angularDrag = carro::arrastreAngular;
        auto& caja = o->addComponent<BoxCollider>();
        caja.size = carro::tamanoColisionador;
        // Raising the box by half its height puts the object's origin at the underside of the car,
        // so a car placed at y 0 rests on the road.
        caja.center = {0, carro::tamanoColisionador.y / 2, 0};
        caja.friction = carro::friccion;
        // The id is set before any frame runs, since the car looks up its record by it when it
        // starts.
        o->addComponent<carro>().id = id;
        agregarSensor<SensorDelantero>(o, "SensorDelantero", carro::centroSensorDelantero);
        agregarSensor<sensorTrasero>(o, "SensorTrasero", carro::centroSensorTrasero);
        return o;
    }
    // The sensor is a child, so it travels and turns with the car, and a trigger, so it notices
    // contacts without pushing anything.
    template <class S> static void agregarSensor(GameObject* carroObj, const char* nombre, Vec3 centro) {
        GameObject* s = GameObject::create(nombre, &carroObj->transform());
        s->transform().setLocalPosition(centro);
        auto& c = s->addComponent<BoxCollider>();
        c.size = carro::tamanoSensor;
        c.isTrigger = true;
        s->addComponent<S>();
    }
    // The slab is 1 thick and centred at y -0.5, which puts its surface at y 0. Being 9 wide, it
    // ends at z 4.5 and -4.5; the hard hit test relies on that edge.
    static GameObject* crearSuelo() {
        GameObject* s = GameObject::create("suelo");
        s->transform().setPosition({0, -0.5f, 0});
        s->addComponent<BoxCollider>().size = {400, 1, 9};
        return s;
    }
    // Lanes lie side by side along z, so this is the car's sideways position.
    static float z(GameObject* o) { return o->transform().position().z; }
};

// ---- lane rules ----

TEST_F(CarroTest, LaneMovesSaturateAtTheEdges) {
    struct Caso {
        int desde;
        int derechas, izquierdas;
        int esperado;
    };
    const Caso casos[] = {{2, 3, 0, 3}, {1, 0, 5, 0}, {0, 1, 0, 1}, {3, 0, 1, 2}};
    for (const Caso& c : casos) {
        carrera.miCarril = c.desde;
        for (int i = 0; i < c.derechas; ++i) carro::moverDerecha();
        for (int i = 0; i < c.izquierdas; ++i) carro::moverIzquierda();
        EXPECT_EQ(carrera.miCarril, c.esperado) << "from " << c.desde;
    }
}

TEST_F(CarroTest, SetCarrilRefusesLanesThatDoNotExist) {
    carro c;
    c.setCarril(3);
    EXPECT_EQ(carrera.miCarril, 3);
    for (int fuera : {-1, 4, 1000}) {
        c.setCarril(fuera);
        EXPECT_EQ(carrera.miCarril, 3) << fuera;
    }
    EXPECT_TRUE(Log::contains("setCarril"));
}

TEST_F(CarroTest, AStrayLaneWrittenDirectlyIsSteeredAsTheNearestEdge) {
    crearSuelo();
    GameObject* o = crearCarro(3, {-2.5f, 0, global.carril[3]});
    Engine::runFrames(1);
    carrera.miCarril = -1;
    Engine::runFor(3);
    EXPECT_NEAR(z(o), global.carril[0], 0.2f);
    carrera.miCarril = 7;
    Engine::runFor(3);
    EXPECT_NEAR(z(o), global.carril[3], 0.2f);
}

TEST_F(CarroTest, KeysPressedTogetherMoveRightThenLeft) {
    GameObject* o = GameObject::create("carro");
    o->addComponent<carro>().id = 3;
    Engine::runFrames(1);
    struct Caso {
        int desde, esperado;
    };
    for (const Caso& c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 2}, Caso{0, 0}}) {
        carrera.miCarril = c.desde;
        Engine::headless()->queue(InputEvent::press(Key::D));
        Engine::headless()->queue(InputEvent::press(Key::A));
        Engine::runFrames(2);
        EXPECT_EQ(carrera.miCarril, c.esperado) << "from " << c.desde;
    }
    for (Key derecha : {Key::S, Key::D, Key::Right}) {
        carrera.miCarril = 1;
        Engine::headless()->queue(InputEvent::press(derecha));
        Engine::runFrames(2);
        EXPECT_EQ(carrera.miCarril, 2) << keyName(derecha);
    }
    for (Key izquierda : {Key::W, Key::A, Key::Left}) {
        carrera.miCarril = 1;
        Engine::headless()->queue(InputEvent::press(izquierda));
        Engine::runFrames(2);
        EXPECT_EQ(carrera.miCarril, 0) << keyName(izquierda);
    }
}

TEST_F(CarroTest, KeysAreIgnoredWhileTheRaceIsStopped) {
    GameObject::create("carro")->addComponent<carro>().id = 3;
    Engine::runFrames(1);
    perfil.juegoActivo = false;
    Engine::headless()->queue(InputEvent::press(Key::D));
    Engine::runFrames(2);
    EXPECT_EQ(carrera.miCarril, 2);
}

// ---- start and acceleration ----

TEST_F(CarroTest, StartCopiesTheRecordAndResetsTheStatics) {
    registroCarro& rec = perfil.MiCarro[7];
    rec.nivelManejo = 2;
    rec.nivelVelocidad = 3;
    rec.resitenciaActual = 11;
    carrera.miCarril = 0;
    carrera.velocidad = 5;
    auto& c = GameObject::create("carro")->addComponent<carro>();
    c.id = 7;
    Engine::runFrames(1);
    EXPECT_EQ(carrera.miCarril, 2);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0);
    EXPECT_FLOAT_EQ(c.manejo, rec.manejo);
    EXPECT_FLOAT_EQ(c.resitenciaActual, 11);
    EXPECT_FLOAT_EQ(c.manejoActual, rec.manejo + rec.manejo * 2 * 0.25f);
    // 90 x 3 = 270 first, x 0.1 = 27, + 90.
    EXPECT_EQ(c.velocidadMaximaActual, 117);
}

TEST_F(CarroTest, OwnSpeedStepsEveryIntervalUntilTheCap) {
    auto& c = GameObject::create("carro")->addComponent<carro>();
    c.id = 3; // aceleracion 2.8: a step every 1.12 s
    Engine::runFrames(1);
    c.velocidadMaximaActual = 91; // cap: base speed 8 + 91 / 10 = 17
    carrera.tiempo = 0;
    carrera.velocidadBase = 10;
    carrera.tiempo = 1.11f;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0);
    carrera.tiempo = 1.13f;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.1f);
    carrera.tiempo = 2.2f;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.1f);
    carrera.tiempo = 2.3f;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.2f);

    carrera.velocidadBase = 16.9f;
    carrera.tiempo = 10;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.3f);
    carrera.velocidadBase = 17;
    carrera.tiempo = 20;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.3f);
}

TEST_F(CarroTest, TheAccelerationSkillShortensTheInterval) {
    auto& c = GameObject::create("carro")->addComponent<carro>();
    c.id = 3;
    Engine::runFrames(1);
    perfil.aceleracionCuenta = 0.8f; // (2.8 - 0.8) x 0.4 = 0.8 s
    carrera.tiempo = 0.81f;
    Engine::runFrames(1);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0.1f);
}

TEST_F(CarroTest, TheCarStraightensAfterALaneChange) {
    struct Caso {
        float desde, esperado;
    };
    // Yaw moves one degree a frame toward straight ahead by the shorter way: below 180 it counts
    // down, from 180 on it counts up toward 360. The last four cases, within 2 degrees of
    // straight, are left alone, so the car does not twitch from side to side around zero.
    const Caso casos[] = {{10, 9}, {179, 178}, {180, 181}, {300, 301},
                          {2, 2},  {1, 1},     {358, 358}, {359, 359}};
    for (const Caso& k : casos) {
        Engine::reset();
        GameObject* o = GameObject::create("carro");
        o->addComponent<carro>().id = 3;
        o->transform().setEulerAngles({0, k.desde, 0});
        Engine::runFrames(1);
        EXPECT_NEAR(o->transform().eulerAngles().y, k.esperado, 1e-2f) << k.desde;
    }
}

TEST_F(CarroTest, TheOpponentKeepsLaneOneAndIgnoresKeysAndSpeed) {
    crearSuelo();
    GameObject* o = crearCarro(3, {-2.5f, 0, global.carril[3]});
    auto* c = o->getComponent<carro>();
    c->carroOponente();
    EXPECT_TRUE(c->oponentePiques);
    EXPECT_EQ(c->idNitro, -1);
    carrera.tiempo = 100;
    Engine::headless()->queue(InputEvent::press(Key::A));
    Engine::runFor(5);
    EXPECT_EQ(carrera.miCarril, 2);
    EXPECT_FLOAT_EQ(carrera.velocidad, 0);
    EXPECT_NEAR(z(o), global.carril[1], 0.2f);
}

// ---- the fall check ----

TEST_F(CarroTest, FallingOffTheRoadEndsTheRaceWithinTheCheckInterval) {
    carrera.vida = carrera.vidaBase = 40;
    GameObject* o = crearCarro(3, {-2.5f, -20, 0});
    o->getComponent<RigidBody>()->useGravity = false;
    Engine::runFor(4.9f);
    EXPECT_EQ(carrera.vida, 40) << "no check before 5 s";
    Engine::runFor(0.2f);
    EXPECT_LT(carrera.vida, 1);
}

TEST_F(CarroTest, ACarOnTheRoadIsNeverHurtByTheFallCheck) {
    carrera.vida = carrera.vidaBase = 40;
    crearSuelo();
    crearCarro(3, {-2.5f, 0, global.carril[2]});
    Engine::runFor(10);
    EXPECT_EQ(carrera.vida, 40);
}

// ---- lane keeping under physics ----

TEST_F(CarroTest, ALaneChangeSettlesQuicklyAndDoesNotOscillate) {
    // The slowest and the quickest handling, without and with every upgrade, and the
    // frame rates a phone may fall to.
    struct Caso {
        int id;
        int nivelManejo;
        float frame;
    };
    const Caso casos[] = {{3, 0, 1.0f / 60}, {52, 0, 1.0f / 60}, {52, 3, 1.0f / 60},
                          {3, 0, 1.0f / 30}, {52, 3, 1.0f / 30}, {52, 3, 1.0f / 14}};
    for (const Caso& k : casos) {
        Engine::reset();
        Engine::useHeadless(k.frame);
        perfil.MiCarro[k.id].nivelManejo = k.nivelManejo;
        crearSuelo();
        const float desde = global.carril[2], hasta = global.carril[3];
        GameObject* o = crearCarro(k.id, {-2.5f, 0, desde});
        Engine::runFor(1.5f);
        ASSERT_NEAR(z(o), desde, 0.2f);
        carro::moverDerecha();
        float t = 0, asentado = -1, sobrepaso = 0;
        bool salio = false;
        while (t < 4) {
            Engine::step();
            t += k.frame;
            const float d = z(o) - hasta;
            sobrepaso = std::fmax(sobrepaso, -d); // lane 3 lies toward -z
            const bool dentro = std::fabs(d) <= 0.2f;
            if (dentro && asentado < 0) asentado = t;
            if (!dentro && asentado >= 0) salio = true;
        }
        const std::string caso = "id " + std::to_string(k.id) + " level " + std::to_string(k.nivelManejo) +
                                 " frame " + std::to_string(k.frame);
        EXPECT_GE(asentado, 0) << caso;
        EXPECT_LT(asentado, 0.8f) << caso;
        EXPECT_FALSE(salio) << caso;
        EXPECT_LT(sobrepaso, 0.2f) << caso;
        EXPECT_NEAR(o->transform().eulerAngles().y < 180 ? o->transform().eulerAngles().y
                                                         : o->transform().eulerAngles().y - 360,
                    0, 2.5f)
            << caso;
    }
}

TEST_F(CarroTest, AHardHitPushesTheCarOffTheRoadAndTheFallEndsTheRace) {
    carrera.vida = carrera.vidaBase = 40;
    crearSuelo();
    GameObject* o = crearCarro(3, {-2.5f, 0, global.carril[0]});
    Engine::runFor(1);
    carrera.miCarril = 0;
    o->getComponent<RigidBody>()->addForce(Vec3::forward() * (carro::masa * 45), ForceMode::Impulse);
    Engine::runFor(1);
    EXPECT_GT(z(o), 4.5f) << "past the road's edge";
    Engine::runFor(12);
    EXPECT_LT(o->transform().position().y, -8);
    EXPECT_LT(carrera.vida, 1);
}

// ---- contact sensors and the kill volume ----

// Something that records the messages a sensor sends to it.
class Receptor : public Component {
public:
    std::vector<std::string> recibidos;
    void delantero() { recibidos.push_back("contactoDelantero"); }
    void trasero() { recibidos.push_back("contactoTracero"); }
    static void expose(Operations<Receptor>& ops) {
        ops.add(mensajes::contactoDelantero, &Receptor::delantero)
            .add(mensajes::contactoTracero, &Receptor::trasero);
    }
};

TEST_F(CarroTest, SensorsReportTrafficAndPickupsButNotScenery) {
    struct Caso {
        const char* tipo;
        float x; // ahead of the nose (+) or behind the tail (-)
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {{"oponente", 2.3f, {"contactoDelantero"}},
                                     {"oponente", -2.3f, {"contactoTracero"}},
                                     {"poder", 2.3f, {"contactoDelantero"}},
                                     {"poder", -2.3f, {"contactoTracero"}},
                                     {"escenario", 2.3f, {}},
                                     {"escenario", -2.3f, {}}};
    for (const Caso& k : casos) {
        Engine::reset();
        GameObject* c = crearCarro(3, {0, 0, 0});
        c->getComponent<RigidBody>()->useGravity = false;
        perfil.juegoActivo = false;
        Engine::runFrames(1);
        GameObject* otro = GameObject::create("otro");
        otro->transform().setPosition({k.x, 0.6f, 0});
        otro->addComponent<BoxCollider>().size = {0.2f, 0.5f, 0.5f};
        if (std::string(k.tipo) == "oponente") otro->addComponent<oponente>().enabled = false;
        if (std::string(k.tipo) == "poder") otro->addComponent<poder>().enabled = false;
        auto& r = otro->addComponent<Receptor>();
        Engine::runFrames(3);
        EXPECT_EQ(r.recibidos, k.esperado) << k.tipo << " at " << k.x;
    }
}

class Destruible : public Component, public IDestruible {
public:
    int recibido = 0;
    // Keeps the last damage instead of adding it up, so the test sees the exact amount of one
    // call.
    void tomarDanio(int danio) override { recibido = danio; }
};

TEST_F(CarroTest, TheKillVolumeFinishesDestructiblesOnly) {
    GameObject* volumen = GameObject::create("abismo");
    volumen->transform().setPosition({0, -20, 0});
    auto& caja = volumen->addComponent<BoxCollider>();
    // The volume is 4 high and centred at y -20, so it spans -22 to -18. Both stones start inside
    // it at -19 and need not fall first.
    caja.size = {50, 4, 50};
    caja.isTrigger = true;
    volumen->addComponent<sensorMuertePorCaida>();
    GameObject* roca = GameObject::create("roca");
    roca->transform().setPosition({0, -19, 0});
    roca->addComponent<RigidBody>();
    roca->addComponent<BoxCollider>();
    auto& d = roca->addComponent<Destruible>();
    // This stone has a body and a collider but no IDestruible. The volume has to pass over it
    // without trouble, so there is no value to check for it.
    GameObject* piedra = GameObject::create("piedra");
    piedra->transform().setPosition({3, -19, 0});
    piedra->addComponent<RigidBody>();
    piedra->addComponent<BoxCollider>();
    Engine::runFrames(3);
    EXPECT_EQ(d.recibido, 9999999);
}

// ---- wheels, front axle, rims, pedal ----

TEST_F(CarroTest, WheelsTurnWithTheRoadSpeedTenTimesASecond) {
    GameObject* rueda = GameObject::create("rueda");
    rueda->addComponent<ruwdas>();
    carrera.velocidadActual = 2; // 2 x 10.5 + 10 = 31 degrees a turn
    Engine::runFrames(1);
    EXPECT_NEAR(rueda->transform().eulerAngles().y, 31, 1e-3f);
    Engine::runFor(0.12f);
    EXPECT_NEAR(rueda->transform().eulerAngles().y, 62, 1e-3f);
    perfil.juegoActivo = false;
    Engine::runFor(1);
    EXPECT_NEAR(rueda->transform().eulerAngles().y, 62, 1e-3f);
}

TEST_F(CarroTest, TheFrontAxleFollowsSteeringAnglesOnly) {
    GameObject* coche = GameObject::create("coche");
    auto& c = coche->addComponent<carro>();
    c.id = 3;
    c.enabled = false; // keeps the yaw where the test puts it
    GameObject* eje = GameObject::create("eje", &coche->transform());
    eje->addComponent<trenDelantero>();
    struct Caso {
        float yaw, esperado;
    };
    // The order of the cases matters, because a yaw outside the steering range leaves the axle
    // where it was: 100 keeps the 30 before it, and 200 keeps the 320. The last case shows that it
    // follows again afterwards.
    for (const Caso& k : {Caso{30, 30}, Caso{100, 30}, Caso{320, 320}, Caso{200, 320}, Caso{49, 49}}) {
        coche->transform().setEulerAngles({0, k.yaw, 0});
        Engine::runFrames(1);
        EXPECT_NEAR(eje->transform().localEulerAngles().y, k.esperado, 1e-3f) << k.yaw;
    }
}

TEST_F(CarroTest, RimsAreMountedFromTheCatalogueByTheSelectedCar) {
    garaje.listaIdCArros = {3, 5, 7};
    perfil.MiCarro[5].idRin = 4;
    struct Caso {
        int actual;
        const char* esperado;
    };
    for (const Caso& k : {Caso{0, "rin101"}, Caso{1, "rin105"}, Caso{9, "rin101"}}) {
        Engine::reset();
        garaje.actual = k.actual;
        GameObject* coche = GameObject::create("coche");
        auto& cat = coche->addComponent<ContenedorObjetosV2>();
        for (const char* id : {"101", "105"}) {
            ItemSpawnV2 item;
            item.Id = id;
            item.objeto = Template{std::string("rin") + id, [](GameObject&) {}};
            cat.objetos.push_back(item);
        }
        coche->addComponent<CarroQLM>();
        std::vector<GameObject*> puntos;
        for (const char* n : {"rueda1", "rueda2"}) {
            puntos.push_back(GameObject::create(n, &coche->transform()));
            puntos.back()->addComponent<PuntoDeMontajeV2>();
        }
        Engine::runFrames(1);
        for (GameObject* p : puntos) {
            ASSERT_EQ(p->transform().childCount(), 1) << k.actual;
            EXPECT_EQ(p->transform().child(0)->gameObject()->name, k.esperado);
        }
    }
    EXPECT_TRUE(Log::contains("Busco: (101)"));
    EXPECT_TRUE(Log::contains("Id: 105"));
}

TEST_F(CarroTest, RemountingReplacesTheRimAndAnUnknownIdLeavesNone) {
    GameObject* coche = GameObject::create("coche");
    auto& cat = coche->addComponent<ContenedorObjetosV2>();
    ItemSpawnV2 item;
    item.Id = "101";
    item.objeto = Template{"rin101", [](GameObject&) {}};
    cat.objetos.push_back(item);
    GameObject* p = GameObject::create("rueda", &coche->transform());
    auto& punto = p->addComponent<PuntoDeMontajeV2>();
    coche->broadcastMessage(mensajes::montar, std::string("101"));
    coche->broadcastMessage(mensajes::montar, std::string("101"));
    Engine::runFrames(1);
    EXPECT_EQ(p->transform().childCount(), 1);
    coche->broadcastMessage(mensajes::montar, std::string("999"));
    Engine::runFrames(1);
    EXPECT_EQ(p->transform().childCount(), 0);
    EXPECT_FALSE(punto.objetoMontado);
}

// Stands in for the drag race director and keeps the pedal's messages in order. The registered
// names, aceleradorDown and aceleradorUP, differ in their capitals and must match what the pedal
// sends.
class Director400 : public Component {
public:
    std::vector<std::string> llamadas;
    void down() { llamadas.push_back("down"); }
    void up() { llamadas.push_back("up"); }
    static void expose(Operations<Director400>& ops) {
        ops.add("aceleradorDown", &Director400::down).add("aceleradorUP", &Director400::up);
    }
};

TEST_F(CarroTest, ThePedalReachesTheDragDirector) {
    GameObject* d = GameObject::create("juego400mts");
    auto& director = d->addComponent<Director400>();
    auto& pedal = GameObject::create("pedal")->addComponent<acelerador>();
    pedal.juego400 = d;
    callOperation(pedal, "presionar");
    callOperation(pedal, "soltar");
    EXPECT_EQ(director.llamadas, (std::vector<std::string>{"down", "up"}));
    // The frame after this completes the destruction. From then on the director reference is
    // dangling and must not be read, which is why the last press is checked only by its doing no
    // harm.
    GameObject::destroy(d);
    Engine::runFrames(1);
    callOperation(pedal, "presionar"); // no director left: nothing happens
}

} // namespace
