// Power-ups: where pickups appear, how they are collected, the HUD slot pictures and the
// effects mounted on the car.
#include "estado/Mensajes.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/audio/Audio.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/services/Random.h"
#include "race/GenerarPoderes.h"
#include "race/carro.h"
#include "race/juego.h"
#include "race/manejadorNitro.h"
#include "race/manejadorReparacion.h"
#include "race/nitro.h"
#include "race/parachoques.h"
#include "race/poder.h"
#include "race/reparacion.h"
#include "support.h"

#include <gtest/gtest.h>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include <string>
#include <vector>

namespace {

// Skips objects already marked destroyed, since the engine's list can still hold them, so the
// count covers live objects.
int contar(const std::string& nombre) {
    int n = 0;
    for (GameObject* o : Engine::objects())
        if (o->name == nombre && !o->isDestroyed()) ++n;
    return n;
}

// The builder is empty because contar() and montado() recognise a spawned object by its name
// alone.
Template plantilla(const std::string& nombre) {
    return Template{nombre, [](GameObject&) {}};
}

class PoderTest : public ::testing::Test {
protected:
    FreshGame game;
    PoderTest() {
        Engine::reset();
        carrera.miCarril = 1, carrera.velocidad = 0;
        carrera.nuevoNitro = false;
        carrera.nuevoReparacion = false;
        garaje.cambiarParachoques = false;
        variablesGolbales::iniciar();
        for (int i = 0; i < 60; ++i) perfil.MiCarro.emplace_back(i);
        garaje.listaIdCArros = {3, 5, 7};
        garaje.actual = 1;
        perfil.maximoPoderes = 4;
        perfil.juegoActivo = true;
    }
    ~PoderTest() override {
        Engine::reset();
        carrera.nuevoNitro = false;
        carrera.nuevoReparacion = false;
        garaje.cambiarParachoques = false;
        garaje = {};
    }
    static registroCarro& seleccionado() { return perfil.MiCarro[5]; }

    // The x of 120 matters: the placement test expects pickups at the generator's own x. Each kind
    // gets a template with its own name so that contar() can tell them apart.
    static GenerarPoderes& crearGenerador() {
        GameObject* g = GameObject::create("generador");
        g->transform().setPosition({120, 0, 0});
        auto& gen = g->addComponent<GenerarPoderes>();
        gen.reparacion = plantilla("reparacion");
        gen.parachoques = plantilla("parachoques");
        gen.nitro = plantilla("nitro");
        gen.creditos = plantilla("credito");
        return gen;
    }

    // A pickup as the road carries it: a mesh, sparks and a sound.
    static GameObject* crearPoder(int id) {
        GameObject* o = GameObject::create("poder");
        o->addComponent<poder>().id = id;
        // The mesh sits on a child object, so collecting has to hide it through a search of the
        // children.
        GameObject* malla = GameObject::create("malla", &o->transform());
        malla->addComponent<MeshRenderer>();
        // A particle system plays as soon as it is added. Stopping it here means that a later
        // isPlaying() can be true only because the pickup was collected.
        o->addComponent<ParticleSystem>().stop();
        o->addComponent<AudioSource>().clip = AudioClip::make("recoger", 0.5f);
        return o;
    }
};

// ---- placement ----

TEST_F(PoderTest, StoryCoinsComeEveryTwoSpacingsAndNeverWithAPowerUp) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.distanciaGenerarCreditos = 40;
    nivelEnCurso.distaciaGenerarPoderes = 1000000;
    crearGenerador();
    std::vector<float> monedas;
    for (float r = 0; r < 260; r += 0.5f) {
        carrera.recorrido = r;
        const int antes = contar("credito");
        Engine::runFrames(1);
        if (contar("credito") > antes) monedas.push_back(r);
    }
    EXPECT_EQ(monedas, (std::vector<float>{40.5f, 121, 201.5f}));
}

TEST_F(PoderTest, StoryPowerUpKindFollowsTheLevelsProbabilities) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.distanciaGenerarCreditos = 1000000;
    nivelEnCurso.distaciaGenerarPoderes = 50;
    struct Caso {
        float reparacion, parachoques;
        const char* esperado;
    };
    const Caso casos[] = {{1.01f, 0, "reparacion"}, {0, 1.01f, "parachoques"}, {0, 0, "nitro"}};
    for (const Caso& k : casos) {
        Engine::reset();
        nivelEnCurso.probabilidadReparacion = k.reparacion;
        nivelEnCurso.probabilidadParachoques = k.parachoques;
        auto& gen = crearGenerador();
        carrera.recorrido = 51;
        Engine::runFrames(1);
        EXPECT_EQ(contar(k.esperado), 1) << k.esperado;
        EXPECT_FLOAT_EQ(gen.ultimoPoder, 101);
        carrera.recorrido = 150; // not past 101 + 50 yet
        Engine::runFrames(1);
        EXPECT_EQ(contar(k.esperado), 1) << k.esperado;
    }
}

TEST_F(PoderTest, StoryDrawBetweenTheThresholdsPicksTheBumper) {
    global.modoJuego = ModoJuego::Historia;
    nivelEnCurso.distanciaGenerarCreditos = 1000000;
    nivelEnCurso.distaciaGenerarPoderes = 50;
    // Find a seed whose first draw falls between 0.2 and 0.6.
    uint64_t semilla = 1;
    for (;; ++semilla) {
        Random::seed(semilla);
        const float p = Random::range(0.0f, 1.0f);
        if (p > 0.25f && p < 0.55f) break;
    }
    nivelEnCurso.probabilidadReparacion = 0.2f;
    nivelEnCurso.probabilidadParachoques = 0.4f;
    crearGenerador();
    Random::seed(semilla);
    carrera.recorrido = 51;
    Engine::runFrames(1);
    EXPECT_EQ(contar("parachoques"), 1);
}

TEST_F(PoderTest, OtherModesPlaceSomethingEveryFiveSecondsInALaneOnTheRoad) {
    for (ModoJuego modo : {ModoJuego::JuegoRapido, ModoJuego::Arcade, ModoJuego::Desarrollo}) {
        Engine::reset();
        global.modoJuego = modo;
        crearGenerador();
        Engine::runFor(16);
        int total = 0;
        for (const char* n : {"reparacion", "parachoques", "nitro", "credito"}) total += contar(n);
        EXPECT_EQ(total, 3) << "mode " << modo;
        for (GameObject* o : Engine::objects()) {
            if (o->name == "generador") continue;
            const Vec3 p = o->transform().position();
            EXPECT_FLOAT_EQ(p.x, 120);
            EXPECT_FLOAT_EQ(p.y, 0.5f);
            bool enCarril = false;
            for (float c : global.carril) enCarril = enCarril || p.z == c;
            EXPECT_TRUE(enCarril) << p.z;
        }
    }
}

TEST_F(PoderTest, NothingIsPlacedWhileTheRaceIsStopped) {
    perfil.juegoActivo = false;
    crearGenerador();
    Engine::runFor(12);
    EXPECT_EQ(Engine::objectCount(), 1);
}

// ---- collecting ----

TEST_F(PoderTest, APickupRidesTowardTheCarWithTheRoad) {
    GameObject* o = crearPoder(1);
    o->transform().setPosition({50, 0.5f, 0});
    carrera.velocidadActual = 20;
    Engine::runFor(1);
    EXPECT_NEAR(o->transform().position().x, 30, 20.0f / 60 + 1e-3f);
    perfil.juegoActivo = false;
    const float x = o->transform().position().x;
    Engine::runFor(1);
    EXPECT_FLOAT_EQ(o->transform().position().x, x);
}

TEST_F(PoderTest, FrontAndRearTouchInOneFrameCollectOnce) {
    carrera.poderes = {1, 0, 3, 0};
    GameObject* o = crearPoder(2);
    Engine::runFrames(1);
    o->sendMessage(mensajes::contactoDelantero);
    o->sendMessage(mensajes::contactoTracero);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_FALSE(o->getComponentInChildren<MeshRenderer>()->enabled);
    EXPECT_TRUE(o->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(Audio::playedCount("recoger"), 1);
    ObjectRef ref(o);
    Engine::runFor(1.9f);
    EXPECT_TRUE(ref);
    Engine::runFor(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(PoderTest, ACoinCountsACreditAndShowsTheCount) {
    carrera.creditosPartida = 4;
    GameObject* o = crearPoder(100);
    o->transform().setPosition({10, 0.5f, 1.45f});
    o->getComponent<poder>()->TextoFlotante = Template{"texto", [](GameObject& t) {
                                                           GameObject* hijo =
                                                               GameObject::create("etiqueta", &t.transform());
                                                           hijo->addComponent<TextMesh>();
                                                       }};
    Engine::runFrames(1);
    o->sendMessage(mensajes::contactoTracero);
    EXPECT_EQ(carrera.creditosPartida, 5);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{0, 0, 0, 0}));
    GameObject* texto = GameObject::find("texto");
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->getComponentInChildren<TextMesh>()->text, "x5");
    EXPECT_NEAR(texto->transform().position().y, 1.5f, 1e-5f);
    EXPECT_NEAR(texto->transform().eulerAngles().y, 90, 1e-3f);
}

// ---- effects on the car ----

TEST_F(PoderTest, NitroAndRepairEffectsRunWithTheirFlags) {
    GameObject* coche = GameObject::create("coche");
    GameObject* escape = GameObject::create("escape", &coche->transform());
    auto& n = escape->addComponent<nitro>();
    escape->addComponent<ParticleSystem>();
    GameObject* estela = GameObject::create("estela", &coche->transform());
    n.trails = estela;
    GameObject* chispas = GameObject::create("chispas", &coche->transform());
    chispas->addComponent<reparacion>();
    chispas->addComponent<ParticleSystem>();
    Engine::runFrames(1);
    EXPECT_FALSE(escape->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(estela->activeSelf());
    EXPECT_FALSE(chispas->getComponent<ParticleSystem>()->isPlaying());
    carrera.nitroActivo = true;
    carrera.reparacionActivo = true;
    Engine::runFrames(1);
    EXPECT_TRUE(escape->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(estela->activeSelf());
    EXPECT_TRUE(chispas->getComponent<ParticleSystem>()->isPlaying());
    carrera.nitroActivo = false;
    Engine::runFrames(1);
    EXPECT_FALSE(escape->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(estela->activeSelf());
    EXPECT_TRUE(chispas->getComponent<ParticleSystem>()->isPlaying());
}

// The mounted child of a mount object, by name ("" when nothing is mounted).
std::string montado(GameObject* punto) {
    // If several live children were mounted, the last one would win, so this does not prove that
    // there is just one.
    std::string nombre;
    for (Transform* t : punto->transform().children())
        if (!t->gameObject()->isDestroyed()) nombre = t->gameObject()->name;
    return nombre;
}

TEST_F(PoderTest, NitroKitModelFollowsTheModeAndTheRemountFlag) {
    struct Caso {
        ModoJuego modo;
        int idNitro;
        const char* esperado;
    };
    const Caso casos[] = {{ModoJuego::JuegoRapido, 0, "nitro4"},
                          {ModoJuego::Historia, 0, "nitro1"},
                          {ModoJuego::Arcade, 5, "nitro6"},
                          {ModoJuego::Historia, 6, ""},
                          {ModoJuego::Historia, -1, ""}};
    for (const Caso& k : casos) {
        Engine::reset();
        global.modoJuego = k.modo;
        seleccionado().idNitro = k.idNitro;
        GameObject* coche = GameObject::create("coche");
        coche->addComponent<carro>().id = 5;
        GameObject* punto = GameObject::create("escape", &coche->transform());
        punto->transform().setLocalPosition({-2, 0.3f, 0.4f});
        auto& m = punto->addComponent<manejadorNitro>();
        m.nitro1 = plantilla("nitro1");
        m.nitro4 = plantilla("nitro4");
        m.nitro6 = plantilla("nitro6");
        Engine::runFrames(2);
        EXPECT_EQ(montado(punto), k.esperado) << k.modo << " " << k.idNitro;
    }
    seleccionado().idNitro = 0;
    GameObject* punto = GameObject::find("escape");
    carrera.nuevoNitro = true;
    Engine::runFrames(1);
    EXPECT_EQ(montado(punto), "nitro1");
    EXPECT_FALSE(carrera.nuevoNitro);
    EXPECT_NEAR(GameObject::find("nitro1")->transform().position().x, -2, 1e-5f);
}

TEST_F(PoderTest, TheDragOpponentMountsNoNitro) {
    global.modoJuego = ModoJuego::Historia;
    GameObject* coche = GameObject::create("coche");
    coche->addComponent<carro>().carroOponente();
    GameObject* punto = GameObject::create("escape", &coche->transform());
    punto->addComponent<manejadorNitro>().nitro1 = plantilla("nitro1");
    Engine::runFrames(2);
    EXPECT_EQ(montado(punto), "");
}

TEST_F(PoderTest, RepairEffectStaysInsideTheKitList) {
    struct Caso {
        ModoJuego modo;
        int idReparacion;
        const char* esperado;
    };
    const Caso casos[] = {{ModoJuego::JuegoRapido, 0, "efecto3"},
                          {ModoJuego::Historia, 1, "efecto1"},
                          {ModoJuego::Historia, 11, ""},
                          {ModoJuego::Arcade, -1, ""}};
    for (const Caso& k : casos) {
        Engine::reset();
        global.modoJuego = k.modo;
        seleccionado().idReparacion = k.idReparacion;
        GameObject* punto = GameObject::create("reparador");
        auto& m = punto->addComponent<manejadorReparacion>();
        for (int i = 0; i < 4; ++i) m.particulas.push_back(plantilla("efecto" + std::to_string(i)));
        Engine::runFrames(2);
        EXPECT_EQ(montado(punto), k.esperado) << k.modo << " " << k.idReparacion;
    }
    seleccionado().idReparacion = 2;
    carrera.nuevoReparacion = true;
    Engine::runFrames(2);
    EXPECT_EQ(montado(GameObject::find("reparador")), "efecto2");
    EXPECT_FALSE(carrera.nuevoReparacion);
}

TEST_F(PoderTest, TheKitsSparklesPlayOnlyWhileARepairRuns) {
    global.modoJuego = ModoJuego::Historia;
    seleccionado().idReparacion = 0;
    GameObject* punto = GameObject::create("reparador");
    auto& m = punto->addComponent<manejadorReparacion>();
    // Like the game's kit effects, it plays as soon as it is made.
    m.particulas.push_back(
        Template{"efecto0", [](GameObject& o) { o.addComponent<ParticleSystem>().playOnAwake = true; }});
    auto chispas = [punto] {
        for (Transform* t : punto->transform().children())
            if (auto* ps = t->gameObject()->getComponent<ParticleSystem>();
                ps && !t->gameObject()->isDestroyed())
                return ps->isPlaying();
        return false;
    };
    struct Paso {
        bool reparacionActivo;
        bool nuevoReparacion;
        bool chispas;
    };
    // Mounted at the start, remounted by the garage, a repair on and off.
    for (const Paso& p : {Paso{false, false, false}, Paso{false, true, false}, Paso{true, false, true},
                          Paso{true, true, true}, Paso{false, false, false}}) {
        carrera.reparacionActivo = p.reparacionActivo;
        carrera.nuevoReparacion = p.nuevoReparacion;
        Engine::runFrames(2);
        EXPECT_EQ(chispas(), p.chispas) << p.reparacionActivo << " " << p.nuevoReparacion;
    }
}

// Adds a bumper mount to the common setup. The test calls montar() itself, because the scene has
// to be built after any Engine::reset().
class PoderParachoquesTest : public PoderTest {
protected:
    // Both pointers refer to objects owned by the engine and go stale at the next Engine::reset(),
    // until montar() sets them again.
    GameObject* punto = nullptr;
    BoxCollider* collider = nullptr;
    void montar() {
        punto = GameObject::create("parachoques");
        collider = &punto->addComponent<BoxCollider>();
        auto& p = punto->addComponent<parachoques>();
        p.skinParachoque = plantilla("skin1");
        p.skinParachoque2 = plantilla("skin2");
        p.skinParachoque4 = plantilla("skin4");
        p.skinParachoque8 = plantilla("skin8");
    }
};

TEST_F(PoderParachoquesTest, InARaceTheBumperIsMountedOnlyWhileActive) {
    struct Caso {
        ModoJuego modo;
        int idParachoques;
        const char* esperado;
    };
    const Caso casos[] = {{ModoJuego::JuegoRapido, 0, "skin4"},
                          {ModoJuego::Historia, 1, "skin2"},
                          {ModoJuego::Arcade, 7, "skin8"},
                          {ModoJuego::Historia, 8, ""}};
    for (const Caso& k : casos) {
        Engine::reset();
        global.modoJuego = k.modo;
        seleccionado().idParachoques = k.idParachoques;
        carrera.paraChoquesActivo = false;
        montar();
        Engine::runFrames(1);
        EXPECT_EQ(montado(punto), "");
        EXPECT_TRUE(collider->enabled);
        carrera.paraChoquesActivo = true;
        Engine::runFrames(2);
        EXPECT_EQ(montado(punto), k.esperado) << k.modo << " " << k.idParachoques;
        EXPECT_TRUE(collider->isTrigger);
        carrera.paraChoquesActivo = false;
        Engine::runFrames(2);
        EXPECT_EQ(montado(punto), "");
        EXPECT_FALSE(punto->getComponent<parachoques>()->parachoquesCreado);
    }
}

TEST_F(PoderParachoquesTest, InTheGarageOnlyARequestedRebuildMountsIt) {
    global.estado = "menuCarro";
    global.modoJuego = ModoJuego::JuegoRapido;
    seleccionado().idParachoques = 1;
    montar();
    carrera.paraChoquesActivo = true;
    Engine::runFrames(2);
    EXPECT_EQ(montado(punto), "");
    EXPECT_FALSE(collider->enabled);
    garaje.cambiarParachoques = true;
    Engine::runFrames(2);
    // The garage shows the equipped bumper even in quick play.
    EXPECT_EQ(montado(punto), "skin2");
    EXPECT_FALSE(garaje.cambiarParachoques);
}

} // namespace
