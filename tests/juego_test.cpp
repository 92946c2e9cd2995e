// The race director on a small race screen built here: the level, the car browser with
// stand-in models, the menus and the director. The models carry a listener instead of the
// real car, so these tests see only what the director does.
#include "estado/Bloque.h"
#include "race/juego.h"

#include "estado/Mensajes.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/trasporte.h"
#include "race/Mensajes.h"
#include "race/carro.h"
#include "race/interfaz.h"
#include "scenes/EstadoGlobal.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Transporte.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Records the named messages the director and the browser send.
class Oido : public Component {
public:
    // Stays -1 on menus and on the director; only the car templates set it, which is how car
    // models are told apart from other listeners.
    int idModelo = -1;
    std::vector<std::string> oidos;
    // Starts at a value that no test expects, so a setCarril that never arrived is noticed.
    int carril = 99;

    void setCarril(int c) {
        carril = c;
        oidos.push_back("setCarril");
    }
    void showMenu() { oidos.push_back("showMenu"); }
    void showInterstitial() { oidos.push_back("showInterstitial"); }
    void hideBanner() { oidos.push_back("hideBanner"); }
    void mostrarMenuFinJuegoArcade() { oidos.push_back("mostrarMenuFinJuegoArcade"); }
    bool oyo(const std::string& m) const { return std::find(oidos.begin(), oidos.end(), m) != oidos.end(); }

    static void expose(Operations<Oido>& ops) {
        ops.add(mensajes::setCarril, &Oido::setCarril)
            .add(mensajes::showMenu, &Oido::showMenu)
            .add(mensajes::showInterstitial, &Oido::showInterstitial)
            .add(mensajes::hideBanner, &Oido::hideBanner)
            .add(mensajes::mostrarMenuFinJuegoArcade, &Oido::mostrarMenuFinJuegoArcade);
    }
};

// conMenus off leaves out all the menus and screen objects; conResultadoArcade off leaves out just
// the arcade result.
struct Pantalla {
    bool conMenus = true;
    bool conResultadoArcade = true;
};

// Counts how often the scene was built: 1 after abrir, 2 once something reloads it. Tests use it
// to tell a reload from a refused request.
int construcciones = 0;

void construirPista(Scene& s, Pantalla p) {
    ++construcciones;
    crearEstadoGlobal(s);
    s.create("nivel")->addComponent<Nivel>();
    GameObject* nav = s.create("navegarCarros");
    auto& navegador = nav->addComponent<NavegarCarros>();
    for (int id : EstadoGaraje::idsConModelo())
        *navegador.plantilla(id) = Template{"modelo" + std::to_string(id),
                                            [id](GameObject& o) { o.addComponent<Oido>().idModelo = id; }};
    if (p.conMenus) {
        for (const char* nombre : {"PausaMenu", "Resultado_Historia", "Resultado_Arcade"}) {
            if (std::string(nombre) == "Resultado_Arcade" && !p.conResultadoArcade) continue;
            GameObject* menu = s.create(nombre);
            s.create("contenido", &menu->transform())->addComponent<Oido>();
            menu->setActive(false);
        }
        for (const char* nombre : {"ButtonPausaJuego", "Canvas", "EfectoObjetivoDesafio"}) s.create(nombre);
    }
    GameObject* director = s.create("juego");
    director->addComponent<juego>().navegarCarros = nav;
    director->addComponent<Oido>();
}

class Juego : public ::testing::Test {
protected:
    FreshGame fresco;

    Juego() {
        Engine::reset();
        otrosRestablecer();
        construcciones = 0;
        PerfilJugador::crearPerfil();
        // The profile is this one: the screen's global-state object must not load another.
        global.juegoCargado = true;
        costo::Inicializar();
        variablesGolbales::iniciar();
    }
    ~Juego() override {
        Engine::reset();
        otrosRestablecer();
    }
    static void otrosRestablecer() {
        garaje = {};
        transporte = {};
        carrera.miCarril = 1, carrera.velocidad = 0;
    }

    static void abrir(ModoJuego modo, int nivel, Pantalla p = {}) {
        global.modoJuego = modo;
        nivelEnCurso.nivelID = nivel;
        Scenes::add("pista", [p](Scene& s) { construirPista(s, p); });
        Scenes::load("pista");
        Engine::step();
    }
    static juego& director() { return *juego::director(); }
    static Oido& oidoDirector() { return *GameObject::find("juego")->getComponent<Oido>(); }
    static Oido* oidoMenu(const char* menu) {
        GameObject* m = GameObject::find(std::string(menu) + "/contenido");
        return m ? m->getComponent<Oido>() : nullptr;
    }
    static registroCarro& car(int id) { return perfil.MiCarro[id]; }
    static int puntosSegunContadores() {
        return truncToInt(carrera.tiempo * 10.0f + carrera.recorrido +
                          static_cast<float>(carrera.toquesPartida * 50) +
                          static_cast<float>(carrera.poderesPartida * 60) +
                          static_cast<float>(carrera.creditosPartida * 100));
    }
};

// --- start and the car ---

struct CasoVida {
    ModoJuego modo;
    int vida, vidaBase;
    float nitro, parachoque, reparacion;
};

class JuegoVida : public Juego, public ::testing::WithParamInterface<CasoVida> {};

TEST_P(JuegoVida, LifeAndKitValuesFollowTheMode) {
    const CasoVida c = GetParam();
    // Car 3 (life 20) with upgrades and kits that quick play must ignore.
    car(3).nivelResistencia = 1;
    car(3).resitenciaActual = 13.7f;
    car(3).idNitro = 2;
    car(3).idParachoques = 7;
    car(3).idReparacion = 3;
    perfil.MiNitro[2].nivel = 1;
    perfil.MiParaChoques[7].nivel = 2;
    perfil.MiReparacion[3].nivel = 1;
    perfil.vidaCuenta = 2;
    car(5).bloqueado = false; // the random owned car of quick play

    abrir(c.modo, 0);

    EXPECT_TRUE(perfil.juegoActivo);
    EXPECT_EQ(carrera.vida, c.vida);
    EXPECT_EQ(carrera.vidaBase, c.vidaBase);
    EXPECT_FLOAT_EQ(carrera.nitro, c.nitro);
    EXPECT_FLOAT_EQ(carrera.parachoque, c.parachoque);
    EXPECT_FLOAT_EQ(carrera.reparacion, c.reparacion);
}

INSTANTIATE_TEST_SUITE_P(JuegoModos, JuegoVida,
                         ::testing::Values(
                             // quick play: base life of the current car, the id-1 kits
                             CasoVida{ModoJuego::JuegoRapido, 20, 20, 1.3f + 0.1f, 0.55f + 0.05f, 1.5f * 7},
                             // story: life carries over, the ceiling has upgrades and skills
                             CasoVida{ModoJuego::Historia, 13, 27, 1.4f + 0.1f, 0.85f + 0.1f, 10 + 5},
                             // arcade: base life plus the life skill
                             CasoVida{ModoJuego::Arcade, 22, 22, 1.4f + 0.1f, 0.85f + 0.1f, 10 + 5},
                             CasoVida{ModoJuego::Desarrollo, 20, 20, 1.4f + 0.1f, 0.85f + 0.1f, 10 + 5}));

TEST_F(Juego, StoryRaceWithAWreckEndsAsACrashInItsFirstFrames) {
    car(3).resitenciaActual = -4;
    abrir(ModoJuego::Historia, 0);
    EXPECT_EQ(carrera.vida, 0);
    Engine::step();
    EXPECT_TRUE(carrera.finJuego);
    EXPECT_FALSE(perfil.juegoActivo);
}

TEST_F(Juego, FreshProfileRacesTheFirstListedCarPlacedBesideTheStand) {
    abrir(ModoJuego::Historia, 0);
    GameObject* jugador = director().jugador.get();
    ASSERT_NE(jugador, nullptr);
    Oido* modelo = jugador->getComponent<Oido>();
    EXPECT_EQ(modelo->idModelo, 3);
    EXPECT_EQ(modelo->carril, -1);
    EXPECT_NEAR(jugador->transform().position().x, -2.5f, 1e-5f);
    EXPECT_NEAR(jugador->transform().position().y, 1.0f, 1e-5f);
    // One car on the road: the browser's first model is gone.
    int modelos = 0;
    for (GameObject* o : Engine::objects())
        if (!o->isDestroyed() && o->getComponent<Oido>() && o->getComponent<Oido>()->idModelo >= 0) ++modelos;
    EXPECT_EQ(modelos, 1);
    // The stand does not turn the race car.
    const Vec3 giro = jugador->transform().eulerAngles();
    Engine::runFor(0.5f);
    EXPECT_NEAR(jugador->transform().eulerAngles().y, giro.y, 1e-4f);
}

TEST_F(Juego, QuickPlayRacesAnOwnedCarButLivesByTheCurrentOne) {
    car(18).bloqueado = false;
    abrir(ModoJuego::JuegoRapido, 0);
    EXPECT_EQ(director().jugador->getComponent<Oido>()->idModelo, 18);
    EXPECT_EQ(carrera.vidaBase, 20); // car 3's base life, not car 18's
}

TEST_F(Juego, StartLooksUpTheScreenObjectsAndLogsTheMissingOnes) {
    abrir(ModoJuego::Historia, 0, Pantalla{true, false});
    EXPECT_TRUE(director().menuPausa);
    EXPECT_TRUE(director().resultadoHistoria);
    EXPECT_FALSE(director().resultadoArcade);
    EXPECT_TRUE(Log::contains("no encuentro 'Resultado_Arcade'"));
    EXPECT_TRUE(oidoDirector().oyo("hideBanner"));
}

// --- the tick ---

TEST_F(Juego, DistanceAddsTheSpeedOfThePreviousFrame) {
    abrir(ModoJuego::Historia, 0);
    const float dt = 1.0f / 60;
    // The first frame ran with speed 0; from then on the road speed of level 0 (10 m/s).
    EXPECT_FLOAT_EQ(carrera.recorrido, 0);
    EXPECT_FLOAT_EQ(carrera.velocidadActual, 10);
    Engine::step();
    EXPECT_FLOAT_EQ(carrera.recorrido, 10 * dt);
    EXPECT_FLOAT_EQ(carrera.restanteEstatico, 800 - carrera.recorrido);

    juego::capturaPoder(1);
    director().activarPoder(0);
    Engine::step();
    EXPECT_FLOAT_EQ(carrera.velocidadActual, 10 * carrera.nitro);
    Engine::runFor(perfil.tMaximoNitro + 0.1f);
    EXPECT_FALSE(carrera.nitroActivo);
    EXPECT_FLOAT_EQ(carrera.velocidadActual, 10);
}

TEST_F(Juego, EffectsEndAfterTheirTimes) {
    perfil.tMaximoParachoques = 2;
    abrir(ModoJuego::Historia, 0);
    carrera.activarParaChoques();
    carrera.activarReparar();
    carrera.activarHumo();
    Engine::runFor(0.45f);
    EXPECT_TRUE(carrera.reparacionActivo);
    Engine::runFor(0.1f);
    EXPECT_FALSE(carrera.reparacionActivo);
    EXPECT_TRUE(carrera.paraChoquesActivo);
    Engine::runFor(1.5f);
    EXPECT_FALSE(carrera.paraChoquesActivo);
    EXPECT_TRUE(carrera.humoActivo);
    Engine::runFor(3);
    EXPECT_FALSE(carrera.humoActivo);
}

// --- damage, pickups and power-ups, which other components call at any time ---

struct CasoDano {
    // Becomes the name of the generated test.
    const char* que;
    bool parachoques;
    // The share of a hit that the bumper takes. It can exceed 1.
    float absorcion;
    int vidaBase, vida, dano;
    float velocidadAntes;
    int vidaDespues;
    float cargaDespues;
    float velocidadDespues;
    bool humo;
};

class JuegoDano : public Juego, public ::testing::WithParamInterface<CasoDano> {};

TEST_P(JuegoDano, HitTakesLifeCargoAndSpeed) {
    const CasoDano c = GetParam();
    global.modoJuego = ModoJuego::Historia;
    garaje.construirLista();
    carrera.paraChoquesActivo = c.parachoques;
    carrera.parachoque = c.absorcion;
    carrera.vidaBase = c.vidaBase;
    carrera.vida = c.vida;
    carrera.velocidad = c.velocidadAntes;
    transporte.vidaActualTrasporte = 80;

    carrera.danoDeChoque(c.dano);

    EXPECT_EQ(carrera.vida, c.vidaDespues);
    EXPECT_FLOAT_EQ(transporte.vidaActualTrasporte, c.cargaDespues);
    EXPECT_FLOAT_EQ(carrera.velocidad, c.velocidadDespues);
    EXPECT_EQ(carrera.humoActivo, c.humo);
    // Story damage stays with the car.
    EXPECT_FLOAT_EQ(car(3).resitenciaActual, static_cast<float>(c.vidaDespues));
}

// With the bumper at 0.55, a hit of 13 leaves 5.85, cut to 5, so 20 becomes 15 and cargo and speed
// are spared. Without it the life loses the whole hit, the cargo half in whole numbers (13 gives
// 6, 1 gives 0) and the speed a tenth. A speed already below zero is not lowered further. Smoke
// starts at 7 of 60 life but not at 27.
INSTANTIATE_TEST_SUITE_P(
    JuegoGolpes, JuegoDano,
    ::testing::Values(CasoDano{"bumper absorbs", true, 0.55f, 60, 20, 13, 2, 15, 80, 2, false},
                      // the best kit fully upgraded absorbs more than the hit: it never heals
                      CasoDano{"bumper over one", true, 1.05f, 60, 20, 13, 2, 20, 80, 2, false},
                      CasoDano{"front hit", false, 0.55f, 60, 20, 13, 2, 7, 74, 2 - 1.3f, true},
                      CasoDano{"rear touch", false, 0.55f, 60, 40, 1, 2, 39, 80, 1.9f, false},
                      CasoDano{"already slowed", false, 0.55f, 60, 40, 13, -1, 27, 74, -1, false},
                      // a wreck owes no life: it stops at 0
                      CasoDano{"fall", false, 0.55f, 60, 40, 10000000, 0, 0, 80 - 5000000, -1000000, true}),
    [](const auto& info) {
        std::string n = info.param.que;
        // Test names may not contain spaces, so they become underscores.
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(Juego, RepairFillsUpToTheFullLife) {
    carrera.vida = 5;
    carrera.vidaBase = 12;
    carrera.reparacion = 9;
    perfil.tMaximoReparar = 5;
    carrera.activarReparar();
    EXPECT_EQ(carrera.vida, 12);
    carrera.vida = 1;
    carrera.vidaBase = 20;
    carrera.activarReparar();
    EXPECT_EQ(carrera.vida, 1 + 9 + 5);
    EXPECT_EQ(carrera.poderesPartida, 2);
}

TEST_F(Juego, PickupsFillTheFirstFreeUsableSlot) {
    perfil.maximoPoderes = 4;
    carrera.poderes = {1, 0, 3, 0};
    juego::capturaPoder(2);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{1, 2, 3, 0}));

    perfil.maximoPoderes = 1;
    carrera.poderes = {1, 0, 0, 0};
    juego::capturaPoder(2);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{1, 0, 0, 0}));

    juego::capturaPoder(100);
    EXPECT_EQ(carrera.creditosPartida, 1);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(Juego, SlotsStartTheirEffectAndEmpty) {
    abrir(ModoJuego::Historia, 0);
    carrera.poderes = {0, 2, 7, 3};
    interfaz botones;
    director().activarPoder(0); // empty: nothing
    EXPECT_EQ(carrera.poderesPartida, 0);
    botones.activarPoder(1);
    EXPECT_TRUE(carrera.paraChoquesActivo);
    director().activarPoder(2); // no such power-up: only emptied
    director().activarPoder(3);
    director().activarPoder(4); // no such slot
    director().activarPoder(-1);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(carrera.poderesPartida, 2);
    EXPECT_TRUE(carrera.reparacionActivo);
}

TEST_F(Juego, LaneButtonsLogAndMoveTheCar) {
    abrir(ModoJuego::Historia, 0);
    carrera.miCarril = 1;
    callOperation(director(), "moverDerecha");
    EXPECT_EQ(carrera.miCarril, 2);
    callOperation(director(), "moverIzquierda");
    callOperation(director(), "moverIzquierda");
    EXPECT_EQ(carrera.miCarril, 0);
    EXPECT_TRUE(Log::contains("moverDerecha"));
    EXPECT_TRUE(Log::contains("moverIzquierda"));
}

// --- endings ---

TEST_F(Juego, FinishNeedsMoreThanTwoHundredMetres) {
    global.modoJuego = ModoJuego::Historia;
    perfil.juegoActivo = true;
    garaje.construirLista();
    nivelEnCurso.distanciaEstatica = 150;
    juego j;
    carrera.vida = 10;
    carrera.recorrido = 199;
    j.verificaFinDejuego();
    EXPECT_FALSE(carrera.finJuego);
    carrera.recorrido = 200.5f;
    j.verificaFinDejuego();
    EXPECT_TRUE(carrera.finJuego);
    EXPECT_FALSE(perfil.juegoActivo);
}

TEST_F(Juego, SeededRaceOnLevelZeroFinishesAndIsPaidByItsCounters) {
    abrir(ModoJuego::Historia, 0);
    const int creditoInicial = perfil.credito;
    auto hasta = [](float t) { return Engine::runUntil([t] { return carrera.tiempo >= t; }, 100000); };
    ASSERT_TRUE(hasta(5));
    for (int k = 0; k < 5; ++k) juego::capturaPoder(100);
    juego::capturaPoder(1);
    director().activarPoder(0);
    ASSERT_TRUE(hasta(20));
    carrera.danoDeChoque(13);
    carrera.toquesPartida += 1;

    ASSERT_TRUE(Engine::runUntil([] { return carrera.finJuego; }, 100000));
    EXPECT_GT(carrera.recorrido, 800);
    EXPECT_TRUE(carrera.ObjetivoCompletado); // level 0 asks for five coins
    EXPECT_EQ(carrera.puntosPartida, puntosSegunContadores());
    EXPECT_EQ(perfil.credito,
              creditoInicial + truncToInt(static_cast<double>(carrera.puntosPartida) * 0.092));
    EXPECT_FALSE(perfil.MiNivel[1].bloqueado);
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    EXPECT_EQ(Prefs::getString("nivel0"), PerfilJugador::ToStringNivel(0));

    EXPECT_TRUE(GameObject::find("Resultado_Historia"));
    EXPECT_TRUE(oidoMenu("Resultado_Historia")->oyo("showMenu"));
    EXPECT_TRUE(oidoDirector().oyo("showInterstitial"));

    // The world has stopped: the race is evaluated once.
    const int credito = perfil.credito;
    const float recorrido = carrera.recorrido;
    Engine::runFor(1);
    EXPECT_EQ(perfil.credito, credito);
    EXPECT_FLOAT_EQ(carrera.recorrido, recorrido);
}

TEST_F(Juego, CarHitUntilItCrashesEndsAsACrashAndSaves) {
    abrir(ModoJuego::Historia, 0);
    const int creditoInicial = perfil.credito;
    int golpes = 0;
    while (!carrera.finJuego && golpes < 10) {
        Engine::runFor(1);
        carrera.danoDeChoque(13);
        ++golpes;
        Engine::step();
    }
    ASSERT_TRUE(carrera.finJuego);
    EXPECT_EQ(golpes, 2); // car 3 has 20 life
    EXPECT_EQ(carrera.vida, 0);
    EXPECT_FALSE(carrera.ObjetivoCompletado);
    EXPECT_EQ(car(3).resitenciaActual, 0);
    EXPECT_EQ(perfil.credito,
              creditoInicial + truncToInt(static_cast<float>(carrera.puntosPartida) * 0.137f));
    // Closing the game on the result screen keeps the credits and the damage.
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    EXPECT_EQ(Prefs::getString("carro3"), PerfilJugador::ToStringCarro(3));
    EXPECT_TRUE(oidoMenu("Resultado_Historia")->oyo("showMenu"));
    EXPECT_FALSE(GameObject::find("Resultado_Arcade"));
}

TEST_F(Juego, ArcadeCrashFillsAndOpensTheArcadeResultWhenTheScreenHasIt) {
    for (bool conPanel : {true, false}) {
        SCOPED_TRACE(conPanel);
        perfil.MiNivel[81].puntosMaximo = 0;
        abrir(ModoJuego::Arcade, 81, Pantalla{true, conPanel});
        carrera.danoDeChoque(1000);
        Engine::step();
        ASSERT_TRUE(carrera.finJuego);
        EXPECT_EQ(perfil.MiNivel[81].puntosMaximo, carrera.puntosPartida);
        EXPECT_FALSE(GameObject::find("Resultado_Historia"));
        if (conPanel) {
            EXPECT_TRUE(oidoMenu("Resultado_Arcade")->oyo("mostrarMenuFinJuegoArcade"));
        }
    }
}

// --- pause and the offers after a race ---

TEST_F(Juego, PauseFreezesTheRaceAndContinueResumesIt) {
    abrir(ModoJuego::Historia, 0);
    Engine::runFor(1);
    ASSERT_TRUE(juego::pulsarBoton("ButtonPausaJuego"));
    EXPECT_FALSE(perfil.juegoActivo);
    EXPECT_TRUE(GameObject::find("PausaMenu"));
    EXPECT_TRUE(oidoDirector().oyo("showInterstitial"));
    const float recorrido = carrera.recorrido;
    const float tiempo = carrera.tiempo;
    Engine::runFor(2);
    EXPECT_FLOAT_EQ(carrera.recorrido, recorrido);
    EXPECT_FLOAT_EQ(carrera.tiempo, tiempo);

    ASSERT_TRUE(juego::pulsarBoton("ButtonContinuarJuego"));
    EXPECT_TRUE(perfil.juegoActivo);
    EXPECT_FALSE(GameObject::find("PausaMenu"));
    Engine::runFor(1);
    EXPECT_GT(carrera.recorrido, recorrido);
}

TEST_F(Juego, LeavingWhilePausedDoesNotKeepTimeStopped) {
    abrir(ModoJuego::Historia, 0);
    director().pausa();
    EXPECT_EQ(Time::timeScale, 0);
    ASSERT_TRUE(juego::pulsarBoton("ButtonRepetirNivelDesdePausa"));
    EXPECT_EQ(construcciones, 2);
    EXPECT_EQ(Time::timeScale, 1);
    Engine::step();
    EXPECT_TRUE(perfil.juegoActivo);
}

TEST_F(Juego, ScreenButtonsPauseWithoutMenusAndRepeatTheNamedScreen) {
    abrir(ModoJuego::Historia, 0);
    interfaz botones;
    botones.activarPausa();
    EXPECT_FALSE(perfil.juegoActivo);
    EXPECT_FALSE(GameObject::find("PausaMenu"));
    botones.continuar();
    EXPECT_TRUE(perfil.juegoActivo);

    botones.activarPausa();
    global.nivelActual = "pista";
    botones.repetirNivel();
    EXPECT_EQ(construcciones, 2);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(Juego, ContinueCannotRestartAnEndedRace) {
    abrir(ModoJuego::Historia, 0);
    carrera.danoDeChoque(100);
    Engine::step();
    ASSERT_TRUE(carrera.finJuego);
    juego::pulsarBoton("ButtonContinuarJuego");
    EXPECT_FALSE(perfil.juegoActivo);
}

TEST_F(Juego, UnknownButtonsAndNoDirectorAreRefused) {
    EXPECT_FALSE(juego::pulsarBoton("ButtonPausaJuego"));
    abrir(ModoJuego::Historia, 0);
    EXPECT_FALSE(juego::pulsarBoton("BotonQueNoExiste"));
    EXPECT_TRUE(perfil.juegoActivo);
}

struct CasoOferta {
    const char* boton;
    int credito;
    // Quick repairs are kept as a fraction, and one whole repair is needed to use one.
    float reparacionRapida;
    bool recarga;
    int creditoDespues;
    float reparacionDespues;
};

class JuegoOferta : public Juego, public ::testing::WithParamInterface<CasoOferta> {};

TEST_P(JuegoOferta, PaidRepairsRepeatOnlyWhenTheyCanBePaid) {
    const CasoOferta c = GetParam();
    abrir(ModoJuego::Historia, 0);
    carrera.danoDeChoque(100);
    Engine::step();
    ASSERT_TRUE(carrera.finJuego);
    perfil.credito = c.credito;
    perfil.reparacionRapida = c.reparacionRapida;

    juego::pulsarBoton(c.boton);

    EXPECT_EQ(construcciones, c.recarga ? 2 : 1);
    EXPECT_EQ(perfil.credito, c.creditoDespues);
    EXPECT_FLOAT_EQ(perfil.reparacionRapida, c.reparacionDespues);
    EXPECT_FLOAT_EQ(car(3).resitenciaActual, c.recarga ? 20 : 0);
    if (c.recarga) {
        EXPECT_EQ(Prefs::getInt("credito"), c.creditoDespues);
        Engine::step();
        EXPECT_EQ(carrera.vida, 20); // the repeated race starts repaired
    }
}

// A paid repair costs 1000: 999 is refused and 1000 leaves 0. A quick repair takes one whole unit
// and no credits: 0.99 is refused and 1.5 leaves 0.5.
INSTANTIATE_TEST_SUITE_P(JuegoOfertas, JuegoOferta,
                         ::testing::Values(CasoOferta{"PagarReparacion", 999, 0, false, 999, 0},
                                           CasoOferta{"PagarReparacion", 1000, 0, true, 0, 0},
                                           CasoOferta{"ReparacionRapida", 50, 0.99f, false, 50, 0.99f},
                                           CasoOferta{"ReparacionRapida", 50, 1.5f, true, 50, 0.5f}));

TEST_F(Juego, AnotherCarMustBeOwnedAndWhole) {
    abrir(ModoJuego::Historia, 0);
    car(3).bloqueado = false;
    car(5).bloqueado = false;
    car(5).resitenciaActual = 0;
    car(7).resitenciaActual = 10; // not owned
    juego::pulsarBoton("buttonContinuarConOtroCarro");
    EXPECT_EQ(construcciones, 1);
    EXPECT_EQ(garaje.actual, 0);

    car(10).bloqueado = false;
    juego::pulsarBoton("buttonContinuarConOtroCarro");
    EXPECT_EQ(construcciones, 2);
    EXPECT_EQ(garaje.idCarroActual(), 10);
}

// The garage's play button makes its car the profile's one, and the reload of a repeat
// rebuilds the browser around that car: the car chosen instead must survive the reload.
TEST_F(Juego, AnotherCarSurvivesTheReloadAfterTheGarageChoseTheWreck) {
    car(3).bloqueado = false;
    car(10).bloqueado = false;
    perfil.modeloCarro = 3;
    abrir(ModoJuego::Historia, 0);
    ASSERT_EQ(garaje.idCarroActual(), 3);
    carrera.danoDeChoque(100);
    Engine::step();
    ASSERT_TRUE(carrera.finJuego);
    juego::pulsarBoton("buttonContinuarConOtroCarro");
    Engine::step();
    EXPECT_EQ(construcciones, 2);
    EXPECT_EQ(garaje.idCarroActual(), 10);
    EXPECT_EQ(director().jugador->getComponent<Oido>()->idModelo, 10);
    EXPECT_FALSE(carrera.finJuego) << "the repeat races the whole car";
}

struct CasoSiguiente {
    int nivel;
    bool objetivo;
    bool siguienteAbierto;
    // Equal to the starting level when the request must be refused. The test derives both the
    // expected offer and the number of reloads from that.
    int nivelDespues;
};

class JuegoSiguiente : public Juego, public ::testing::WithParamInterface<CasoSiguiente> {};

TEST_P(JuegoSiguiente, NextLevelNeedsTheObjectiveAndTheLevelOpen) {
    const CasoSiguiente c = GetParam();
    abrir(ModoJuego::Historia, c.nivel);
    perfil.MiNivel[c.nivel + 1].bloqueado = !c.siguienteAbierto;
    carrera.ObjetivoCompletado = c.objetivo;
    EXPECT_EQ(juego::haySiguienteNivel(), c.nivelDespues != c.nivel) << "the offer is enabled by it";
    juego::pulsarBoton("ButtonHistoriaSiguienteNivel");
    EXPECT_EQ(nivelEnCurso.nivelID, c.nivelDespues);
    EXPECT_EQ(construcciones, c.nivelDespues != c.nivel ? 2 : 1);
}

// Besides an unmet objective or a locked level, levels 9, 19 and 79 refuse with both conditions
// met, while 39 goes on to 40.
INSTANTIATE_TEST_SUITE_P(JuegoNiveles, JuegoSiguiente,
                         ::testing::Values(CasoSiguiente{5, true, true, 6}, CasoSiguiente{5, false, true, 5},
                                           CasoSiguiente{5, true, false, 5}, CasoSiguiente{9, true, true, 9},
                                           CasoSiguiente{19, true, true, 19},
                                           CasoSiguiente{39, true, true, 40},
                                           // No level after the last story level: back to choosing one.
                                           CasoSiguiente{40, true, true, 40},
                                           CasoSiguiente{79, true, true, 79},
                                           CasoSiguiente{80, true, true, 80}));

TEST_F(Juego, ResultRequestDependsOnLifeAndCargo) {
    abrir(ModoJuego::Historia, 0);
    carrera.vida = 0;
    director().abrirMenuResultado();
    EXPECT_TRUE(carrera.menuResultadoVisible);
    director().cerrarMenuResultado();
    EXPECT_FALSE(carrera.menuResultadoVisible);

    nivelEnCurso.nivelID = 20;
    transporte.vidaTrasporte = 0;
    director().abrirMenuResultado();
    EXPECT_FALSE(carrera.menuResultadoVisible);
    transporte.vidaTrasporte = 50;
    director().abrirMenuResultado();
    EXPECT_TRUE(carrera.menuResultadoVisible);
    EXPECT_EQ(construcciones, 1);

    nivelEnCurso.nivelID = 0;
    carrera.vida = 5;
    director().abrirMenuResultado();
    EXPECT_EQ(construcciones, 2);
}

TEST_F(Juego, DeliveryKeepsItsDistanceAcrossAReload) {
    abrir(ModoJuego::Historia, 20);
    carrera.recorrido = 340;
    director().repetirNivel();
    EXPECT_FLOAT_EQ(carrera.recorrido, 340);
    nivelEnCurso.nivelID = 0;
    director().repetirNivel();
    EXPECT_FLOAT_EQ(carrera.recorrido, 0);
}

TEST_F(Juego, RestoreGivesTheValuesOfAFreshProcess) {
    const nlohmann::json fresco = volcar(carrera);
    abrir(ModoJuego::Historia, 0);
    Engine::runFor(1);
    juego::capturaPoder(3);
    carrera.activarNitro();
    carrera.activarHumo();
    director().pausa();
    carrera = {};
    EXPECT_EQ(volcar(carrera), fresco);
}

// One registry holds every class with process-wide state: a race and a delivery leave
// values everywhere, and resetting the registry gives back the dump of a fresh process,
// the delivery's cargo included.
TEST_F(Juego, TheProcessStateRegistryResetsAndDumpsEveryClass) {
    ProcessState::resetAll();
    const nlohmann::json fresco = ProcessState::dumpAll();
    for (const char* bloque : {"global", "perfil", "precios", "textos", "traduccion", "nivelEnCurso",
                               "carrera", "pique", "garaje", "transporte"})
        EXPECT_TRUE(fresco.contains(bloque)) << bloque;
    for (const char* otro : {"ConfigurarCarros", "guardado"})
        EXPECT_NE(std::find(ProcessState::names().begin(), ProcessState::names().end(), otro),
                  ProcessState::names().end())
            << otro;
    abrir(ModoJuego::Historia, 20);
    Engine::runFor(1);
    juego::capturaPoder(3);
    transporte.vidaActualTrasporte = 12;
    EXPECT_NE(ProcessState::dumpAll(), fresco);
    ProcessState::resetAll();
    EXPECT_EQ(ProcessState::dumpAll(), fresco);
}

} // namespace
