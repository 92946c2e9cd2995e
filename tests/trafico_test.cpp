// Traffic and roadside objects: waves and lanes, what a touch does to a traffic car, the
// roadside placer's modes, the finish line, the clean-up behind the player.
#include "estado/Mensajes.h"
#include "support.h"

#include "platform/audio/Audio.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/ColorCarroseriaOponente.h"
#include "race/ControladorObjetos.h"
#include "race/DestruirDetras.h"
#include "race/DestruirObjetos.h"
#include "race/GeneradorObjetos.h"
#include "race/MovimientoTerreno.h"
#include "race/TerrenoControlador.h"
#include "race/generarEnemigos.h"
#include "race/invisible.h"
#include "race/movimientoObjetos.h"
#include "race/objetosActivos.h"
#include "race/oponente.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

// Checks traffic and roadside components in a headless engine whose frames last 0.02 s, so 50
// frames stand for one second. The Trafico fixture pins the level's random ranges to single values
// and supplies a wave generator or one started car. Tests then set the race values in juego, or
// send contact messages by name as the sensors would, step the engine and read the live objects,
// the life, the audio log and the text log. Components do their start work in the first step, so
// settings that affect it must come before. The last test joins road, traffic and trees in one
// long race.
std::vector<std::shared_ptr<AudioClip>> sonidosDePrueba() {
    return {AudioClip::make("choque", 0.5f), AudioClip::make("empuje", 0.5f)};
}

// A traffic car as the screens build it, riding its lane as a kinematic body that pushes
// nothing, and a free body that the road does not hold up once it is touched.
void construirCarro(GameObject& o) {
    auto& rb = o.addComponent<RigidBody>();
    rb.useGravity = false;
    rb.isKinematic = true;
    rb.contactResponse = false;
    o.addComponent<BoxCollider>().size = {4, 1.5f, 2};
    o.addComponent<oponente>().sonidos = sonidosDePrueba();
}

// A new car stands where it was put along the road, on the lane it was given, with its
// wheels on the road's surface (y = 0): nothing to fall from, nothing sunk into the road.
void enElCarrilDelante(const GameObject& c, float x) {
    const Vec3 p = c.transform().position();
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.z, global.carril[c.getComponent<oponente>()->miCarril]);
    EXPECT_NEAR(p.y, 0, 0.01f) << "not on the road";
}

// Takes any callable that accepts a GameObject&. Objects already destroyed can still be in the
// engine's list and are skipped; the order of the list is kept.
std::vector<GameObject*> vivos(const auto& tiene) {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && tiene(*o)) out.push_back(o);
    return out;
}

std::vector<GameObject*> carros() {
    return vivos([](GameObject& o) { return o.getComponent<oponente>() != nullptr; });
}

class Trafico : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        // One physics step per frame.
        Engine::useHeadless(0.02f);
        // The race screens carry the global state, which builds the lane tables.
        variablesGolbales::iniciar();
        perfil.juegoActivo = true;
        nivelEnCurso.frecuenciaMinimaOponenteEstatica = 30;
        nivelEnCurso.frecuenciaMaximaOponenteEstatica = 30;
        nivelEnCurso.probabilidadSimpleEstatica = 10;
        nivelEnCurso.velocidadMinimaOponeneteEstatica = 6;
        nivelEnCurso.velocidadMaximaOponeneteEstatica = 6;
        carrera.vida = carrera.vidaBase = 100;
    }
    void TearDown() override { Engine::reset(); }

    // Returns before the generator has started, so the caller can still change the level or the
    // templates ahead of the first step.
    generarEnemigos& generador(float x = 150) {
        GameObject* o = GameObject::create("generadorOponentes");
        o->transform().setPosition({x, 0, 0});
        auto& g = o->addComponent<generarEnemigos>();
        g.oponente = Template{"oponente", &construirCarro};
        g.oponente2 = Template{"oponente2", &construirCarro};
        return g;
    }

    // A traffic car alone on the road, started.
    oponente& carroSolo(Vec3 donde = {20, 0.5f, 1.45f}) {
        GameObject* o = GameObject::instantiate(Template{"oponente", &construirCarro}, donde, Vec3::zero());
        // Starts the car, so its speed and its Rbody can be used by the caller.
        Engine::step();
        return *o->getComponent<oponente>();
    }

    FreshGame juegoFresco;
};

// --- waves -----------------------------------------------------------------------------

struct Ola {
    std::array<int, 4> abiertos;
    // Level settings for waves of one, two and three cars; a zero rules that size out of the draw.
    float simple, doble, triple;
    // Wave sizes expected over the whole run, with 0 for a skipped wave.
    std::set<int> tamanos;
    // Lanes used by all the waves together, not by one of them.
    std::set<int> carriles;
};

class TraficoOlas : public Trafico, public ::testing::WithParamInterface<Ola> {};

TEST_P(TraficoOlas, SizesAndLanesFollowTheOpenLanes) {
    const Ola& ola = GetParam();
    global.carrilDisponible.assign(ola.abiertos.begin(), ola.abiertos.end());
    nivelEnCurso.probabilidadSimpleEstatica = ola.simple;
    nivelEnCurso.probabolidadDobleEstatica = ola.doble;
    nivelEnCurso.probabilidadTripleEstatica = ola.triple;
    nivelEnCurso.nivelID = 10; // no cars at the start, only waves
    generarEnemigos& g = generador();
    Engine::step();
    ASSERT_TRUE(carros().empty());

    std::set<int> tamanos, carriles;
    for (int i = 0; i < 300; ++i) {
        carrera.recorrido = g.proximoOponenete + 0.5f;
        Engine::step();
        const auto coches = carros();
        tamanos.insert(static_cast<int>(coches.size()));
        std::set<int> enEsta;
        for (GameObject* c : coches) {
            const int carril = c->getComponent<oponente>()->miCarril;
            enEsta.insert(carril);
            carriles.insert(carril);
            enElCarrilDelante(*c, 150);
            GameObject::destroy(c);
        }
        EXPECT_EQ(enEsta.size(), coches.size()) << "two cars of one wave in the same lane";
        EXPECT_FLOAT_EQ(g.proximoOponenete, carrera.recorrido + 30);
        Engine::step();
    }
    EXPECT_EQ(tamanos, ola.tamanos);
    EXPECT_EQ(carriles, ola.carriles);
}

// In these rows a wave leaves at least one open lane free: up to three cars with four lanes, two
// with three, one with two. A larger draw is cut down to that limit.
INSTANTIATE_TEST_SUITE_P(TraficoTabla, TraficoOlas,
                         ::testing::Values(Ola{{1, 1, 1, 1}, 10, 0, 0, {1}, {0, 1, 2, 3}},
                                           Ola{{1, 1, 1, 1}, 0, 0, 10, {3}, {0, 1, 2, 3}},
                                           Ola{{1, 1, 1, 1}, 10, 5, 1, {1, 2, 3}, {0, 1, 2, 3}},
                                           // Three open lanes: a draw meant for a triple gives a double.
                                           Ola{{1, 1, 1, 0}, 10, 5, 1, {1, 2}, {0, 1, 2}},
                                           Ola{{1, 1, 1, 0}, 0, 0, 10, {2}, {0, 1, 2}},
                                           Ola{{0, 0, 1, 1}, 10, 5, 1, {1}, {2, 3}},
                                           Ola{{0, 1, 1, 0}, 0, 10, 10, {1}, {1, 2}},
                                           Ola{{1, 1, 0, 0}, 0, 0, 10, {1}, {0, 1}},
                                           // Nowhere to put a car: the wave is skipped.
                                           Ola{{0, 0, 0, 0}, 10, 5, 1, {0}, {}}));

TEST_F(Trafico, ThreeCarsWaitBehindTheSpawnerAtTheStartExceptInTheDragRace) {
    generarEnemigos& g = generador(150);
    Engine::step();
    auto iniciales = carros();
    ASSERT_EQ(iniciales.size(), 3u);
    const float xs[] = {120, 130, 140};
    for (int i = 0; i < 3; ++i) {
        enElCarrilDelante(*iniciales[i], xs[i]);
    }
    EXPECT_FLOAT_EQ(g.proximoOponenete, 30);
    // Started cars keep the lane they were told.
    Engine::step();
    for (GameObject* c : iniciales) {
        const float z = c->transform().position().z;
        EXPECT_EQ(global.carril[c->getComponent<oponente>()->miCarril], z);
    }

    Engine::reset();
    Engine::useHeadless(0.02f);
    nivelEnCurso.nivelID = 10;
    generador();
    Engine::step();
    EXPECT_TRUE(carros().empty());
}

TEST_F(Trafico, NoWavesWhileTheRaceIsStopped) {
    nivelEnCurso.nivelID = 10;
    generarEnemigos& g = generador();
    Engine::step();
    perfil.juegoActivo = false;
    carrera.recorrido = g.proximoOponenete + 100;
    Engine::runFrames(5);
    EXPECT_TRUE(carros().empty());
    perfil.juegoActivo = true;
    Engine::step();
    EXPECT_FALSE(carros().empty());
}

// --- a traffic car -----------------------------------------------------------------------

TEST_F(Trafico, ACarDriftsAtTheDifferenceOfTheTwoSpeeds) {
    struct Caso {
        float jugador;
        float metrosPorSegundo; // toward the player: negative x
    };
    for (Caso caso : {Caso{10, -4}, Caso{4, 2}, Caso{6, 0}}) {
        oponente& c = carroSolo();
        ASSERT_EQ(c.velocidadOponente, 6);
        carrera.velocidadActual = caso.jugador;
        const float x0 = c.transform().position().x;
        Engine::runFrames(50);
        EXPECT_NEAR(c.transform().position().x - x0, caso.metrosPorSegundo, 1e-3) << caso.jugador;
        c.destruir();
        Engine::step();
    }
}

TEST_F(Trafico, AFrontHitCountsOnceHurtsOnceAndTheCarLeavesTwoSecondsLater) {
    oponente& c = carroSolo();
    GameObject* objeto = c.gameObject();
    carrera.tiempo = 12;
    objeto->sendMessage(mensajes::contactoDelantero);
    EXPECT_EQ(carrera.vida, 87);
    EXPECT_EQ(carrera.toquesPartida, 1);
    EXPECT_EQ(carrera.tiempoEfectoChoque, 15);
    EXPECT_FALSE(c.activo);
    EXPECT_TRUE(c.golpeDelantero);
    ASSERT_EQ(Audio::log().size(), 1u);
    EXPECT_EQ(Audio::log()[0].clip, "choque");
    EXPECT_EQ(Audio::log()[0].position, Vec3::zero());

    // Again, with the car already touched: only the mark.
    c.golpeDelantero = false;
    carrera.tiempo = 13;
    objeto->sendMessage(mensajes::contactoDelantero);
    objeto->sendMessage(mensajes::contactoTracero);
    EXPECT_EQ(carrera.vida, 87);
    EXPECT_EQ(carrera.toquesPartida, 1);
    EXPECT_EQ(carrera.tiempoEfectoChoque, 15);
    EXPECT_TRUE(c.golpeDelantero);
    EXPECT_EQ(Audio::log().size(), 1u);

    ObjectRef ref(objeto);
    Engine::runFrames(95); // 1.9 s
    EXPECT_TRUE(ref);
    Engine::runFrames(10);
    EXPECT_FALSE(ref);
}

TEST_F(Trafico, WithTheBumperAHitCarFliesOffSpinning) {
    carrera.paraChoquesActivo = true;
    carrera.parachoque = 0.5f;
    oponente& c = carroSolo();
    c.gameObject()->sendMessage(mensajes::contactoDelantero);
    EXPECT_EQ(carrera.vida, 100 - 6);
    EXPECT_EQ(c.Rbody->drag, 1);
    EXPECT_EQ(c.Rbody->angularDrag, 0);
    ASSERT_EQ(Audio::log().size(), 1u);
    EXPECT_EQ(Audio::log()[0].clip, "empuje");
    Engine::step();
    EXPECT_GT(c.Rbody->velocity().y, 5);
    EXPECT_GT(std::abs(c.Rbody->angularVelocity().y), 1);
}

TEST_F(Trafico, ARearContactCostsOnePointAndLiftsTheCarWithoutSpinningIt) {
    oponente& c = carroSolo();
    carrera.tiempo = 12;
    carrera.tiempoEfectoChoque = 4;
    c.gameObject()->sendMessage(mensajes::contactoTracero);
    EXPECT_TRUE(Log::contains("Empuja"));
    EXPECT_EQ(carrera.vida, 99);
    EXPECT_EQ(carrera.toquesPartida, 1);
    EXPECT_EQ(carrera.tiempoEfectoChoque, 4);
    EXPECT_FALSE(c.golpeDelantero);
    ASSERT_EQ(Audio::log().size(), 1u);
    EXPECT_EQ(Audio::log()[0].clip, "empuje");
    Engine::step();
    EXPECT_GT(c.Rbody->velocity().y, 5);
    EXPECT_NEAR(c.Rbody->angularVelocity().length(), 0, 1e-4);
}

TEST_F(Trafico, TheFloatingTextShowsTheNewTouchCountAboveTheCar) {
    oponente& c = carroSolo({20, 0.5f, -1.45f});
    c.TextoFlotante = Template{"texto", [](GameObject& o) {
                                   GameObject* hijo = GameObject::create("etiqueta", &o.transform());
                                   hijo->addComponent<TextMesh>();
                               }};
    carrera.toquesPartida = 4;
    c.contactoTracero();
    GameObject* texto = GameObject::find("texto");
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->transform().position(), c.transform().position() + Vec3(0, 1, 0));
    EXPECT_NEAR(texto->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(texto->getComponentInChildren<TextMesh>()->text, "x5");
}

TEST_F(Trafico, OnlyTheBodyMaterialsTakeThePaint) {
    GameObject* o = GameObject::create("carro");
    auto& r = o->addComponent<MeshRenderer>();
    r.materials = {Material("carroseria"), Material("vidrio"), Material("techo_carroseria")};
    auto& pintura = o->addComponent<ColorCarroseriaOponente>();
    Engine::step();
    // At the start a colour of the table.
    const Color inicial = r.materials[0].getColor("_BaseColor");
    EXPECT_NE(std::find(global.colorPintura.begin(), global.colorPintura.end(), inicial),
              global.colorPintura.end());

    pintura.cambiarColor(9);
    EXPECT_EQ(r.materials[0].getColor("_BaseColor"), (Color{0.4f, 0.4f, 1.1f, 1}));
    EXPECT_EQ(r.materials[2].getColor("_BaseColor"), (Color{0.4f, 0.4f, 1.1f, 1}));
    EXPECT_FALSE(r.materials[1].hasProperty("_BaseColor"));
    // Ids outside the table leave the car as it is.
    pintura.cambiarColor(20);
    pintura.cambiarColor(-1);
    EXPECT_EQ(r.materials[0].getColor("_BaseColor"), (Color{0.4f, 0.4f, 1.1f, 1}));
}

// --- roadside objects ----------------------------------------------------------------------

struct Golpe {
    bool salta;
    const Mensaje* contacto;
    // Whether the object should be knocked off and later removed.
    bool despedido;
};

class TraficoObjetos : public Trafico, public ::testing::WithParamInterface<Golpe> {};

TEST_P(TraficoObjetos, OnlyObjectsThatJumpAreKnockedOffAndRemoved) {
    const Golpe& g = GetParam();
    GameObject* o = GameObject::create("cono");
    o->transform().setPosition({50, 0, 5});
    o->addComponent<RigidBody>().useGravity = false;
    o->addComponent<BoxCollider>();
    auto& m = o->addComponent<movimientoObjetos>();
    m.salta = g.salta;
    carrera.velocidadActual = 10;
    Engine::step();
    o->sendMessage(*g.contacto);
    EXPECT_EQ(m.impacto, g.despedido);
    ObjectRef ref(o);
    Engine::runFrames(50);
    if (g.despedido) {
        // It leaves the road and no longer follows it.
        EXPECT_GT(o->transform().position().y, 0.5f);
        EXPECT_LT(o->transform().position().x, 50);
        EXPECT_GT(o->transform().position().x, 45);
    } else {
        // With the road: 10 m/s over the 50 steps after the one it started in.
        EXPECT_NEAR(o->transform().position().x, 50 - 10, 1e-3);
    }
    o->sendMessage(*g.contacto); // the sensors may report it again
    Engine::runFrames(110);
    EXPECT_EQ(static_cast<bool>(ref), !g.despedido);
}

INSTANTIATE_TEST_SUITE_P(TraficoTabla, TraficoObjetos,
                         ::testing::Values(Golpe{true, &mensajes::contactoDelantero, true},
                                           Golpe{true, &mensajes::contactoTracero, true},
                                           Golpe{false, &mensajes::contactoDelantero, false},
                                           Golpe{false, &mensajes::contactoTracero, false}));

TEST_F(Trafico, AnObstacleHurtsOnceAndOnlyHeadOn) {
    struct Caso {
        int dano;
        std::vector<const Mensaje*> contactos;
        int vida;
    };
    for (const Caso& caso : {Caso{0, {&mensajes::contactoDelantero}, 99},
                             Caso{7, {&mensajes::contactoDelantero, &mensajes::contactoDelantero}, 93},
                             Caso{7, {&mensajes::contactoTracero, &mensajes::contactoDelantero}, 93},
                             Caso{7, {&mensajes::contactoTracero}, 100}}) {
        carrera.vida = 100;
        Audio::clearLog();
        GameObject* o = GameObject::create("barrera");
        auto& sonido = o->addComponent<AudioSource>();
        sonido.clip = AudioClip::make("golpe", 0.3f);
        sonido.playOnAwake = false;
        auto& a = o->addComponent<objetosActivos>();
        a.salta = true;
        a.dano = caso.dano;
        Engine::step();
        for (const Mensaje* c : caso.contactos) o->sendMessage(*c);
        EXPECT_EQ(carrera.vida, caso.vida) << caso.dano << " " << caso.contactos.size();
        const bool deFrente = std::find(caso.contactos.begin(), caso.contactos.end(),
                                        &mensajes::contactoDelantero) != caso.contactos.end();
        EXPECT_EQ(Audio::playedCount("golpe") > 0, deFrente);
        EXPECT_EQ(carrera.toquesPartida, 0);
        ObjectRef ref(o);
        Engine::runFrames(155);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Trafico, AnObstacleThatDoesNotJumpIsHarmless) {
    GameObject* o = GameObject::create("muro");
    o->addComponent<objetosActivos>().dano = 50;
    Engine::step();
    o->sendMessage(mensajes::contactoDelantero);
    ObjectRef ref(o);
    Engine::runFrames(200);
    EXPECT_EQ(carrera.vida, 100);
    EXPECT_TRUE(ref);
}

class TraficoGenerador : public Trafico {
protected:
    GeneradorObjetos& generadorObjetos() {
        GameObject* o = GameObject::create("generadorArboles");
        o->transform().setPosition({180, 0.2f, 9});
        auto& g = o->addComponent<GeneradorObjetos>();
        g.objeto = Template{"arbol", [](GameObject&) {}};
        g.recorridoMinimo = g.recorridoMaximo = 5;
        g.libertad = 2;
        return g;
    }
    // Distance of every placement while the race runs one metre per frame up to `hasta`.
    std::vector<float> avanzarHasta(float hasta) {
        std::vector<float> colocados;
        while (carrera.recorrido < hasta) {
            carrera.recorrido += 1;
            const std::size_t antes = arboles().size();
            Engine::step();
            const auto ahora = arboles();
            for (std::size_t i = antes; i < ahora.size(); ++i) {
                const Vec3 p = ahora[i]->transform().position();
                EXPECT_EQ(p.x, 180);
                EXPECT_EQ(p.y, 0.2f);
                EXPECT_GE(p.z, 7);
                EXPECT_LE(p.z, 11);
                colocados.push_back(carrera.recorrido);
            }
        }
        return colocados;
    }
    static std::vector<GameObject*> arboles() {
        return vivos([](GameObject& o) { return o.name == "arbol"; });
    }
};

TEST_F(TraficoGenerador, RandomSpacingAllAlongTheRace) {
    auto& g = generadorObjetos();
    g.generarRandom = true;
    Engine::step();
    // The first tree comes at once, at 1 m. The next is due at 6 m and must be passed, so it comes
    // at 7, and so on every 6 m.
    EXPECT_EQ(avanzarHasta(30), (std::vector<float>{1, 7, 13, 19, 25}));
}

TEST_F(TraficoGenerador, WindowsPlaceOnlyInsideThemAndStopAfterTheLast) {
    auto& g = generadorObjetos();
    g.continuo = true;
    g.tiempoFijo = {50, 200};
    g.duracionGenerarContinuo = 12;
    Engine::step();
    // The window at 50 m opens once that distance is passed: trees at 51 and 57. The next would
    // fall at 63, when the 12 m are over. The window at 200 m gives 201 and 207 in the same way.
    EXPECT_EQ(avanzarHasta(1500), (std::vector<float>{51, 57, 201, 207}));
    // Past the last window, the index equals their number and nothing more is placed.
    EXPECT_EQ(g.tiempoFijoActual, 2);
}

TEST_F(TraficoGenerador, WithNeitherModeOrNoWindowsNothingIsPlaced) {
    auto& g = generadorObjetos();
    Engine::step();
    EXPECT_TRUE(avanzarHasta(100).empty());
    // Window mode with an empty tiempoFijo: there is no first entry to read.
    g.continuo = true;
    EXPECT_TRUE(avanzarHasta(200).empty());
}

TEST_F(Trafico, TheFinishLineIsPlacedOnceWhenTheGoalIsNear) {
    GameObject* o = GameObject::create("controladorObjetos");
    o->transform().setPosition({100, 0, 0});
    o->addComponent<ControladorObjetos>().finNivel = Template{"meta", [](GameObject&) {}};
    struct Momento {
        float tiempo, restante;
        bool meta;
    };
    for (Momento m : {Momento{4, 50, false}, Momento{5, 50, false}, Momento{6, 95, false},
                      Momento{6, 90, false}, Momento{6.1f, 89, true}, Momento{7, 20, true}}) {
        carrera.tiempo = m.tiempo;
        carrera.restanteEstatico = m.restante;
        Engine::step();
        const auto metas = vivos([](GameObject& x) { return x.name == "meta"; });
        ASSERT_EQ(metas.size(), m.meta ? 1u : 0u) << m.tiempo << " " << m.restante;
    }
    GameObject* meta = GameObject::find("meta");
    Vec3 p = meta->transform().position();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_NEAR(meta->transform().eulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(Log::contains("Debe salir la meta"));
}

TEST_F(Trafico, TheVolumeBehindThePlayerRemovesRoadsideObjectsThatLeaveIt) {
    GameObject* volumen = GameObject::create("destruirObjetos");
    volumen->transform().setPosition({-20, 0, 0});
    volumen->addComponent<BoxCollider>().isTrigger = true;
    volumen->getComponent<BoxCollider>()->size = {4, 10, 40};
    auto& vista = volumen->addComponent<MeshRenderer>();
    volumen->addComponent<DestruirObjetos>();

    auto objeto = [](const char* nombre, bool mueve, float z) {
        GameObject* o = GameObject::create(nombre);
        o->transform().setPosition({0, 0, z});
        o->addComponent<RigidBody>().isKinematic = true;
        o->addComponent<BoxCollider>();
        if (mueve)
            o->addComponent<movimientoObjetos>();
        else
            o->addComponent<MovimientoTerreno>();
        return ObjectRef(o);
    };
    ObjectRef arbol = objeto("arbol", true, 3);
    ObjectRef tramo = objeto("tramo", false, -3);
    carrera.velocidadActual = 10;
    Engine::runFrames(2);
    EXPECT_FALSE(vista.enabled);
    Engine::runFrames(100); // inside from 1.75 s, out at 2.25 s
    EXPECT_TRUE(arbol);
    Engine::runFrames(25);
    EXPECT_FALSE(arbol);
    EXPECT_TRUE(tramo);
}

TEST_F(Trafico, TheCockpitViewMakesThePartSeeThrough) {
    GameObject* o = GameObject::create("techo");
    auto& r = o->addComponent<MeshRenderer>();
    r.materials = {Material("techo", Color{0.2f, 0.3f, 0.4f, 1}), Material("vidrio", Color{0, 0, 0, 0.5f})};
    o->addComponent<invisible>();
    struct Caso {
        bool carrera;
        int modo;
        float alfa; // < 0: as it was
    };
    Color antes = r.materials[1].color();
    for (Caso caso : {Caso{true, 2, -1}, Caso{true, 1, 0.08f}, Caso{false, 0, 0.08f}, Caso{true, 0, 1},
                      Caso{true, 3, 1}}) {
        perfil.juegoActivo = caso.carrera;
        carrera.modoCamara = caso.modo;
        Engine::runFrames(6);
        for (const Material& m : r.materials) {
            if (caso.alfa < 0)
                EXPECT_EQ(m.color(), m.name == "vidrio" ? antes : (Color{0.2f, 0.3f, 0.4f, 1}));
            else
                EXPECT_EQ(m.color(), (Color{1, 1, 1, caso.alfa})) << caso.modo;
        }
    }
}

// --- a long run ----------------------------------------------------------------------------

// Stands in for the director: the distance grows with the speed.
class Avance : public Component {
public:
    void update() override { carrera.recorrido += carrera.velocidadActual * Time::deltaTime; }
};

TEST_F(Trafico, ALongRunKeepsTheNumberOfLiveObjectsBounded) {
    nivelEnCurso.frecuenciaMinimaOponenteEstatica = 20;
    nivelEnCurso.frecuenciaMaximaOponenteEstatica = 40;
    nivelEnCurso.probabolidadDobleEstatica = 5;
    nivelEnCurso.probabilidadTripleEstatica = 5;
    nivelEnCurso.velocidadMinimaOponeneteEstatica = 8;
    nivelEnCurso.velocidadMaximaOponeneteEstatica = 20;
    nivelEnCurso.tipoCaminoEstatico.assign(Nivel::largoCamino, 0);
    nivelEnCurso.distanciaCaminoEstatico.assign(Nivel::largoCamino, 0);
    nivelEnCurso.tipoCaminoEstatico[0] = 1;
    nivelEnCurso.distanciaCaminoEstatico[0] = 50000;
    carrera.velocidadActual = 30;

    GameObject::create("director")->addComponent<Avance>();
    auto& camino = GameObject::create("terrenoControlador")->addComponent<TerrenoControlador>();
    camino.transform().setPosition({200, 0, 0});
    camino.proximoEntreTerreno = 65;
    camino.terreno = Template{"tramo", [](GameObject& o) {
                                  o.addComponent<MovimientoTerreno>();
                                  o.addComponent<DestruirDetras>();
                              }};
    auto& trafico = generador(200);
    auto conLimpieza = [](GameObject& o) {
        construirCarro(o);
        o.addComponent<DestruirDetras>();
    };
    trafico.oponente.build = conLimpieza;
    trafico.oponente2.build = conLimpieza;
    GameObject* arboles = GameObject::create("generadorArboles");
    arboles->transform().setPosition({200, 0, 10});
    auto& g = arboles->addComponent<GeneradorObjetos>();
    g.generarRandom = true;
    g.recorridoMinimo = 3;
    g.recorridoMaximo = 8;
    g.objeto = Template{"arbol", [](GameObject& o) {
                            o.addComponent<movimientoObjetos>();
                            o.addComponent<DestruirDetras>();
                        }};

    // Four minutes of race, 7 km: without the clean-up some 1800 cars and trees would be
    // left on the road; with it about a hundred are alive at any time.
    int maximo = 0;
    for (int i = 0; i < 12000; ++i) {
        Engine::step();
        maximo = std::max(maximo, Engine::objectCount());
    }
    EXPECT_GT(carrera.recorrido, 7000);
    EXPECT_LT(maximo, 150);
    EXPECT_FALSE(carros().empty());
}

} // namespace
