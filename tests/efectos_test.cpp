// The effects kit: pulses, trigger messengers, particle and image switches, the magnet and
// the mover, on the engine's fixed step; and in a whole race, where the kit only shows.
#include "components/CamaraMovimientoGiroscopioAcelerometro.h"
#include "components/ObjetoCapturableEfectoMasSonido.h"
#include "components/activarAnimatorConMensaje.h"
#include "components/activarAnimatorImpulso.h"
#include "components/activarParticulasConImpulso.h"
#include "components/barraProgresoConImagenes.h"
#include "components/efectoMagnetico.h"
#include "components/efectoParabolaDropPandel.h"
#include "components/efectoParticulas.h"
#include "components/iconoDinamico.h"
#include "components/impulsoPandel.h"
#include "components/interpolarPandel.h"
#include "components/sensorEnviaMensaje.h"
#include "components/velocidadAnimatorPersonalizadaPandel.h"
#include "estado/Carrera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/services/Random.h"
#include "platform/ui/Ui.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

inline const MessageName pulsoPrueba{"pulsoPrueba"};

// Notes the physics time of every pulse it hears.
class oyentePulsos : public Component {
public:
    std::vector<float> veces;
    int pasos = 0;
    void oir() { veces.push_back(Time::now()); }
    void fixedUpdate() override { ++pasos; }
    static void expose(Operations<oyentePulsos>& ops) { ops.add(pulsoPrueba, &oyentePulsos::oir); }
};

class Efectos : public ::testing::Test {
protected:
    FreshGame juego;
    Efectos() {
        Engine::reset();
        // One physics step a frame.
        Engine::useHeadless(0.02f);
    }
    ~Efectos() override { Engine::reset(); }
    // Frames until the clock reaches `t`.
    static void hasta(float t) {
        while (Time::time + 0.0001f < t) Engine::step();
    }
};

TEST_F(Efectos, PulseGeneratorModesOnTheFixedStep) {
    using M = impulsoPandel::modoImpulso;
    struct Caso {
        const char* nombre;
        M modo;
        float frecuencia, espera;
        std::vector<float> pulsosSensor;
        float fin;
        std::vector<float> esperados;
    };
    const Caso casos[] = {
        // "Later than" on 0.02 s steps: each interval ends one step past its mark.
        {"Frecuencia", M::Frecuencia, 1, 0, {}, 3.5f, {1.02f, 2.04f, 3.06f}},
        {"Sensor", M::Sensor, 1, 0.5f, {1.0f, 2.2f}, 4, {1.02f, 2.22f}},
        // Two triggers before the wait ends: one message, a wait after the second.
        {"SensorConEspera", M::SensorConEspera, 1, 1, {1.0f, 1.5f}, 4, {2.52f}},
        // Nothing before the first trigger, then one every interval for good.
        {"FrecuenciaConSendor", M::FrecuenciaConSendor, 1, 0, {2.0f}, 5.5f, {2.02f, 3.04f, 4.06f, 5.08f}},
        {"FrecuenciaConEspera", M::FrecuenciaConEspera, 1, 2, {}, 4.5f, {2.02f, 3.04f, 4.06f}},
        {"SensorConEsperaConFrecuencia", M::SensorConEsperaConFrecuencia, 1, 0, {1.0f}, 3, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Engine::reset();
        Engine::useHeadless(0.02f);
        GameObject* o = GameObject::create("pulsos");
        auto& p = o->addComponent<impulsoPandel>();
        p.v_modo = c.modo;
        p.v_mensaje = pulsoPrueba.name;
        p.v_frecuencia = c.frecuencia;
        p.v_duracionEspera = c.espera;
        auto& oyente = o->addComponent<oyentePulsos>();
        for (float t : c.pulsosSensor) {
            hasta(t);
            o->sendMessage(mensajes::sensorImpulso);
        }
        hasta(c.fin);
        ASSERT_EQ(oyente.veces.size(), c.esperados.size());
        for (std::size_t i = 0; i < c.esperados.size(); ++i)
            EXPECT_NEAR(oyente.veces[i], c.esperados[i], 0.011f) << "pulse " << i;
    }
}

TEST_F(Efectos, PulseGeneratorSwitchesOffAndOnByMessage) {
    GameObject* o = GameObject::create("pulsos");
    auto& p = o->addComponent<impulsoPandel>();
    p.v_mensaje = pulsoPrueba.name;
    p.v_frecuencia = 0.5f;
    auto& oyente = o->addComponent<oyentePulsos>();
    o->sendMessage(mensajes::desactivar);
    hasta(2);
    EXPECT_TRUE(oyente.veces.empty());
    // Its own default message switches it on, as any other sender's does.
    o->sendMessage(mensajes::activar);
    hasta(2.6f);
    ASSERT_EQ(oyente.veces.size(), 2u);
    EXPECT_NEAR(oyente.veces[0], 2.0f, 0.03f) << "at once: its interval passed long ago";
}

TEST_F(Efectos, PulseGeneratorWithNoIntervalSendsOncePerStepAndSaysSoOnce) {
    for (float frecuencia : {0.0f, -1.0f}) {
        SCOPED_TRACE(frecuencia);
        Engine::reset();
        Engine::useHeadless(0.1f);
        Log::startCapture();
        GameObject* o = GameObject::create("pulsos");
        auto& p = o->addComponent<impulsoPandel>();
        p.v_mensaje = pulsoPrueba.name;
        p.v_frecuencia = frecuencia;
        auto& oyente = o->addComponent<oyentePulsos>();
        Engine::runFrames(11);
        // A long frame runs five steps: still one message each, never a storm.
        EXPECT_EQ(static_cast<int>(oyente.veces.size()), oyente.pasos);
        EXPECT_GT(oyente.pasos, 40);
        int avisos = 0;
        for (const std::string& l : Log::captured())
            if (l.find("impulsoPandel") != std::string::npos) ++avisos;
        EXPECT_EQ(avisos, 1);
    }
}

TEST_F(Efectos, TriggerMessengerWaitsItsDelayAndKeepsItsMinimumInterval) {
    GameObject* jugador = GameObject::create("jugador");
    jugador->tag = "Player";
    auto& suCaja = jugador->addComponent<BoxCollider>();
    GameObject* otro = GameObject::create("otro");
    auto& otraCaja = otro->addComponent<BoxCollider>();

    GameObject* o = GameObject::create("sensor");
    auto& s = o->addComponent<sensorEnviaMensaje>();
    s.mensajeEnter = pulsoPrueba.name;
    s.v_espera = 0.5f;
    s.v_frecuenciaMinima = 5;
    auto& oyente = o->addComponent<oyentePulsos>();
    Engine::step();

    // The interval counts from the start of the run too.
    hasta(2);
    s.onTriggerEnter(suCaja);
    hasta(5.2f);
    EXPECT_TRUE(oyente.veces.empty());
    s.onTriggerEnter(otraCaja); // not the player's tag
    s.onTriggerEnter(suCaja);
    hasta(8.2f);
    ASSERT_EQ(oyente.veces.size(), 1u);
    EXPECT_NEAR(oyente.veces[0], 5.7f, 0.03f) << "sent after its delay";
    // 3 s after the first, inside the minimum interval.
    s.onTriggerEnter(suCaja);
    hasta(10.3f);
    EXPECT_EQ(oyente.veces.size(), 1u);
    s.onTriggerEnter(suCaja);
    hasta(11);
    EXPECT_EQ(oyente.veces.size(), 2u);
}

TEST_F(Efectos, ParticleSwitchesAnswerTheirIdsAndPingpongAlternates) {
    GameObject* o = GameObject::create("chispas");
    auto& ps = o->addComponent<ParticleSystem>();
    ps.stop();
    auto& e = o->addComponent<efectoParticulas>();
    e.v_modo = efectoParticulas::modo::pingpong;
    std::vector<bool> visto;
    for (int i = 0; i < 4; ++i) {
        o->sendMessage(mensajes::sensorImpulso);
        visto.push_back(ps.isPlaying());
    }
    EXPECT_EQ(visto, (std::vector<bool>{true, false, true, false}));

    struct Caso {
        int idEfecto, idImpulso;
        bool suena;
    };
    // An impulse id of 0 plays the effect whatever the effect's own id.
    for (const Caso c : {Caso{5, 0, true}, Caso{5, 5, true}, Caso{5, 4, false}, Caso{-1, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.idEfecto) + " " + std::to_string(c.idImpulso));
        GameObject* x = GameObject::create("efecto");
        auto& sistema = x->addComponent<ParticleSystem>();
        sistema.stop();
        x->addComponent<efectoParticulas>().v_id = c.idEfecto;
        x->addComponent<activarParticulasConImpulso>().v_id = c.idImpulso;
        x->getComponent<activarParticulasConImpulso>()->sensorImpulso();
        EXPECT_EQ(sistema.isPlaying(), c.suena);
    }
}

TEST_F(Efectos, MagnetPullsTowardThePlayerAndShrinksEachStep) {
    GameObject* jugador = GameObject::create("jugador");
    jugador->tag = "Player";
    jugador->transform().setPosition({5, 0, 0});
    auto& suCaja = jugador->addComponent<BoxCollider>();
    GameObject* moneda = GameObject::create("moneda");
    moneda->transform().setLocalScale({2, 2, 2});
    auto& iman = moneda->addComponent<efectoMagnetico>();
    Engine::runFrames(3);
    EXPECT_EQ(moneda->transform().localScale().x, 2) << "still until the player comes";
    iman.onTriggerEnter(suCaja);
    Engine::runFrames(10);
    EXPECT_NEAR(moneda->transform().localScale().x, 2 * std::pow(0.94f, 10), 1e-4f);
    EXPECT_NEAR(moneda->transform().position().x, 1.0f, 0.05f) << "0.1 toward the player a step";
}

TEST_F(Efectos, MagnetWithNoPlayerWaitsAndSaysSo) {
    GameObject* moneda = GameObject::create("moneda");
    auto& iman = moneda->addComponent<efectoMagnetico>();
    Engine::runFrames(5);
    EXPECT_FALSE(iman.activo);
    EXPECT_EQ(moneda->transform().localScale().x, 1);
    EXPECT_TRUE(Log::contains("no object tagged Player"));
}

TEST_F(Efectos, MoverEndsOnItsEndPoseAndAZeroDurationJumpsThere) {
    for (float duracion : {3.0f, 0.0f}) {
        SCOPED_TRACE(duracion);
        Engine::reset();
        Engine::useHeadless(0.02f);
        Log::startCapture();
        GameObject* a = GameObject::create("inicio");
        a->transform().setPosition({1, 2, 3});
        GameObject* b = GameObject::create("fin");
        b->transform().setPosition({-4, 2, 10});
        // Built as a scene builds it: the values are in place when it wakes.
        GameObject* o = Component::instantiate(Template{"puerta", [&](GameObject& g) {
                                                            auto& m = g.addComponent<interpolarPandel>();
                                                            m.v_inicio = &a->transform();
                                                            m.v_fin = &b->transform();
                                                            m.v_duracion = duracion;
                                                        }});
        auto& m = *o->getComponent<interpolarPandel>();
        Engine::step();
        EXPECT_EQ(o->transform().position(), (Vec3{1, 2, 3})) << "waits at its start";
        o->sendMessage(mensajes::activar);
        if (duracion > 0) {
            hasta(Time::time + duracion / 2);
            EXPECT_NEAR(o->transform().position().x, -1.5f, 0.1f);
        }
        hasta(Time::time + duracion + 0.1f);
        const Vec3 p = o->transform().position();
        EXPECT_NEAR(p.x, -4, 1e-4f);
        EXPECT_NEAR(p.z, 10, 1e-4f);
        EXPECT_FALSE(m.interpolarActivo);
        EXPECT_EQ(Log::contains("jumps to the end"), duracion == 0);
    }
}

TEST_F(Efectos, PopUpThrowGoesUpWithASideOfMinusTwoToOneAndLeavesTheGameDrawsAlone) {
    Random::seed(5);
    const uint64_t sinLanzar = Random::next();
    Random::seed(5);
    std::set<int> lados;
    std::vector<RigidBody*> cuerpos;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = Component::instantiate(Template{"pieza", [](GameObject& g) {
                                                            g.addComponent<RigidBody>().useGravity = false;
                                                            g.addComponent<efectoParabolaDropPandel>();
                                                        }});
        cuerpos.push_back(o->getComponent<RigidBody>());
    }
    Engine::step();
    for (RigidBody* b : cuerpos) {
        const Vec3 v = b->velocity();
        EXPECT_FLOAT_EQ(v.y, 15);
        EXPECT_EQ(v.x, std::round(v.x));
        lados.insert(static_cast<int>(v.x));
    }
    EXPECT_EQ(lados, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(Random::next(), sinLanzar) << "debris drew nothing from the race's generator";
}

TEST_F(Efectos, AnimationSwitchesDriveTheAnimatorThroughItsStatesAndParameters) {
    auto construir = [](bool constante) {
        return Component::instantiate(
            Template{"animado", [constante](GameObject& g) {
                         g.addComponent<Animator>()
                             .addState("Quieto")
                             .addState("UnaVez")
                             .addState("Siempre")
                             .addTransition("*", "Siempre", "estado", Animator::Condition::Equals, 2);
                         g.addComponent<activarAnimatorImpulso>().constante = constante;
                         g.addComponent<velocidadAnimatorPersonalizadaPandel>();
                     }});
    };
    GameObject* unaVez = construir(false);
    GameObject* siempre = construir(true);
    for (GameObject* o : {unaVez, siempre}) o->sendMessage(mensajes::sensorImpulso);
    Engine::step();
    EXPECT_EQ(unaVez->getComponent<Animator>()->currentState(), "UnaVez");
    EXPECT_EQ(siempre->getComponent<Animator>()->currentState(), "Siempre") << "held by its parameter";
    siempre->sendMessage(mensajes::setNuevaVelocidadAnimator, 0.25f);
    Engine::step();
    EXPECT_EQ(siempre->getComponent<Animator>()->speed, 0.25f);

    // "activar" plays a named state of an animator below the switch.
    GameObject* padre =
        Component::instantiate(Template{"puerta", [](GameObject& g) {
                                            GameObject* h = GameObject::create("bisagra", &g.transform());
                                            h->addComponent<Animator>().addState("Cerrada").addState("Abrir");
                                            g.addComponent<activarAnimatorConMensaje>().NombreAnimacion =
                                                "Abrir";
                                        }});
    padre->sendMessage(mensajes::activar);
    EXPECT_EQ(padre->getComponentInChildren<Animator>()->currentState(), "Abrir");
}

TEST_F(Efectos, IconAndPictureBarFollowTheirMessages) {
    GameObject* o = GameObject::create("icono");
    auto& img = o->addComponent<Image>();
    img.picture = "inicial";
    auto& icono = o->addComponent<iconoDinamico>();
    icono.iconos = {"moneda", "malo", "jefe"};
    struct Caso {
        const char* mensaje;
        const char* picture;
    };
    for (const Caso c :
         {Caso{"malos", "malo"}, Caso{"jefes", "jefe"}, Caso{"otra", "jefe"}, Caso{"monedas", "moneda"}}) {
        o->sendMessage(mensajes::cambiarIcono, c.mensaje);
        EXPECT_EQ(img.picture, c.picture) << c.mensaje;
    }
    // Too few icons: no change, and one line however often it is asked.
    icono.iconos = {"a", "b"};
    o->sendMessage(mensajes::cambiarIcono, "jefes");
    o->sendMessage(mensajes::cambiarIcono, "malos");
    EXPECT_EQ(img.picture, "moneda");
    int avisos = 0;
    for (const std::string& l : Log::captured())
        if (l.find("iconoDinamico") != std::string::npos) ++avisos;
    EXPECT_EQ(avisos, 1);

    GameObject* barra = GameObject::create("barra");
    barra->addComponent<barraProgresoConImagenes>();
    std::vector<Image*> luces;
    for (int id = 1; id <= 4; ++id) {
        GameObject* l = GameObject::create("luz", &barra->transform());
        auto& i = l->addComponent<Image>();
        i.color = {0.2f, 0.9f, 0.3f, 0.5f};
        l->addComponent<controladorImagenConId>().id = id;
        luces.push_back(&i);
    }
    barra->sendMessage(mensajes::actualizarBarra, 2);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(luces[id - 1]->color.a, id <= 2 ? 1.0f : 0.0f) << id;
        EXPECT_EQ(luces[id - 1]->color.g, 0.9f) << "the colour otherwise kept";
    }
}

TEST_F(Efectos, TiltCameraStaysWithinItsFreedomAndIgnoresSmallTilts) {
    GameObject* o = GameObject::create("camara");
    o->transform().setEulerAngles({10, 350, 0});
    auto& c = o->addComponent<CamaraMovimientoGiroscopioAcelerometro>();
    c.RangoLibertad = {10, 20, 0};
    c.Velocidad = 30;
    auto inclinar = [](Vec3 g) { Input::current().setTilt(g); };
    inclinar({0.1f, -0.1f, 0});
    Engine::runFor(1);
    EXPECT_EQ(c.MovimientoExtra, Vec3{}) << "at or below the sensitivity";
    EXPECT_NEAR(o->transform().eulerAngles().y, 350, 1e-3f);
    inclinar({1, 0, 0});
    Engine::runFor(2);
    EXPECT_FLOAT_EQ(c.MovimientoExtra.y, 20);
    EXPECT_NEAR(o->transform().eulerAngles().y, 10, 1e-3f) << "350 + 20, wrapped";
    inclinar({-1, 0.5f, 0});
    Engine::runFor(3);
    EXPECT_FLOAT_EQ(c.MovimientoExtra.y, -20);
    EXPECT_FLOAT_EQ(c.MovimientoExtra.x, 10);
    EXPECT_EQ(c.MovimientoExtra.z, 0);
}

// A whole race with the kit on its pickups, and the same race with the kit taken off them.
class EfectosCarrera : public ::testing::Test {
protected:
    FreshGame juego;
    EfectosCarrera() {
        Engine::reset();
        registerGameScenes();
        Clock::fixTime(1798000000);
    }
    ~EfectosCarrera() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    std::string correr(bool conKit) {
        restablecerTodo();
        Clock::fixTime(1798000000);
        Engine::reset();
        registerGameScenes();
        Prefs::deleteAll();
        Random::seed(1);
        std::string error;
        EXPECT_TRUE(sesionCarrera::preparar("autopista", 1, 0, error)) << error;
        GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
        if (!conKit)
            Engine::addWork(FramePhase::Late, [] {
                for (GameObject* o : Engine::objects()) {
                    if (auto* p = o->getComponent<poder>(); p && !p->capturado) {
                        for (Component* c :
                             std::vector<Component*>{o->getComponent<efectoMagnetico>(),
                                                     o->getComponent<ObjetoCapturableEfectoMasSonido>()})
                            if (c) Component::destroy(c);
                    }
                    if (auto* t = o->getComponent<oponente>()) t->escombros = {};
                }
            });
        sesionCarrera::correr(0, 0, [this] {
            vigilarMonedas();
            return false;
        });
        return sesionCarrera::resumen(sesionCarrera::resultado());
    }

    // The first coin collected: how close its picture gets to the car, how small, and
    // whether its sparks started.
    void vigilarMonedas() {
        if (!moneda.get()) {
            for (GameObject* o : Engine::objects())
                if (auto* p = o->getComponent<poder>(); p && p->id == 100 && p->capturado && !vista) {
                    moneda = o;
                    vista = true;
                    auto* ps = o->getComponentInChildren<ParticleSystem>();
                    chispas = ps && ps->isPlaying();
                    distanciaInicial = distanciaAlCarro();
                }
            return;
        }
        const float d = distanciaAlCarro();
        if (d < distanciaMinima) distanciaMinima = d;
        if (Transform* m = moneda->transform().find("Modelo")) escala = m->localScale().x;
    }
    float distanciaAlCarro() const {
        GameObject* carro = GameObject::findWithTag("Player");
        Transform* m = moneda.get() ? moneda->transform().find("Modelo") : nullptr;
        if (!carro || !m) return 1e9f;
        const Vec3 d = m->position() - (carro->transform().position() + Vec3::up() * 0.5f);
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    ObjectRef moneda;
    bool vista = false, chispas = false;
    float distanciaInicial = 0, distanciaMinima = 1e9f, escala = 1;
};

TEST_F(EfectosCarrera, ACollectedCoinFliesIntoTheCarAndTheRaceIsTheSameWithoutTheKit) {
    const std::string conKit = correr(true);
    ASSERT_TRUE(vista) << "a coin was collected";
    EXPECT_TRUE(chispas) << "its sparks started";
    EXPECT_LT(distanciaMinima, distanciaInicial - 0.3f) << "it flew toward the car";
    EXPECT_LT(escala, 0.5f) << "and shrank on the way";
    const std::string sinKit = correr(false);
    EXPECT_EQ(conKit, sinKit);
}

} // namespace

namespace {

// The developer's effects bench: a ball tagged as the player rolls over pads made only of
// the kit, and each piece reacts as a designer wired it.
TEST(BancoEfectos, EveryPadReactsToTheBallAsItRollsOver) {
    FreshGame juego;
    Engine::reset();
    registerGameScenes();
    Engine::useHeadless(0.02f);
    ASSERT_TRUE(Scenes::load("BancoEfectos"));
    auto* chispas = GameObject::find("Fuente")->getComponent<ParticleSystem>();
    auto* tapa = GameObject::find("Tapa")->getComponent<MeshRenderer>();
    GameObject* lateral = GameObject::find("CamaraLateral");
    GameObject* plataforma = GameObject::find("Plataforma");
    const float alturaPlataforma = plataforma->transform().position().y;
    bool chispasVistas = false, tapaOculta = false, lateralVista = false, plataformaCayo = false;
    float minimoBarra = 1, maximoBarra = 0;
    for (int i = 0; i < 400; ++i) {
        Engine::step();
        chispasVistas |= chispas->isPlaying();
        tapaOculta |= !tapa->enabled;
        lateralVista |= lateral->getComponent<Camera>()->enabled;
        plataformaCayo |= plataforma->transform().position().y < alturaPlataforma - 0.5f;
        const float a = GameObject::find("Canvas")
                            ->transform()
                            .find("Barra/Luz5")
                            ->gameObject()
                            ->getComponent<Image>()
                            ->color.a;
        minimoBarra = std::min(minimoBarra, a);
        maximoBarra = std::max(maximoBarra, a);
    }
    EXPECT_TRUE(chispasVistas);
    EXPECT_TRUE(tapaOculta);
    EXPECT_TRUE(tapa->enabled) << "shown again once the ball left";
    EXPECT_TRUE(lateralVista);
    EXPECT_FALSE(lateral->getComponent<Camera>()->enabled) << "and the view given back";
    EXPECT_TRUE(plataformaCayo);
    EXPECT_EQ(minimoBarra, 0);
    EXPECT_EQ(maximoBarra, 1);
    EXPECT_LT(GameObject::find("Moneda")->transform().localScale().x, 0.1f) << "pulled into the ball";
    todoMensajeTuvoReceptor();
}

} // namespace
