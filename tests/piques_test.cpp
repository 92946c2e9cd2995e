// The drag race director's rules on a bare screen (the director alone, no car models):
// engine, gear changes, clutch, bets, the end check and the result actions.
#include "dragrace/juego400mts.h"

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/PerfilJugador.h"
#include "estado/Pique.h"
#include "estado/costo.h"
#include "estado/textosMenu.h"
#include "estado/variablesGolbales.h"
#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/backends/Headless.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "race/carro.h"
#include "race/juego.h"
#include "scenes/EstadoGlobal.h"
#include "support.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

class Piques : public ::testing::Test {
protected:
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it covers all the setup and cleanup below.
    FreshGame fresco;

    Piques() {
        Engine::reset();
        garaje = {};
        carrera.miCarril = 1, carrera.velocidad = 0;
        pique = {};
        PerfilJugador::crearPerfil();
        // The profile is this one: the screen's global-state object must not load another.
        global.juegoCargado = true;
        costo::Inicializar();
        variablesGolbales::iniciar();
        global.modoJuego = ModoJuego::Historia;
        nivelEnCurso.nivelID = 10;
        nivelEnCurso.distanciaEstatica = 400;
        // Car 3 bought and chosen: the first car listed.
        car(3).bloqueado = false;
        garaje.construirLista();
        garaje.actual = 0;
        Scenes::add("pique", [](Scene& s) {
            crearEstadoGlobal(s);
            s.create("juego400")->addComponent<juego400mts>();
        });
        Scenes::load("pique");
        Engine::step();
    }
    ~Piques() override {
        Engine::reset();
        garaje = {};
        carrera.miCarril = 1, carrera.velocidad = 0;
        pique = {};
    }
    static registroCarro& car(int id) { return perfil.MiCarro[id]; }
    static juego400mts& d() { return *juego400mts::director(); }
    // One engine step of `dt` seconds, as the per-frame step runs it.
    static void motor(float dt, int veces = 1) {
        Time::deltaTime = dt;
        for (int i = 0; i < veces; ++i) d().motorEncendido();
    }
    static void arrancar() {
        perfil.credito = 5000;
        d().apuestaBaja(true);
        pique.tiempoParaIniciar = -0.1f;
    }
};

// --- the engine ---

struct CasoMotor {
    // Used in the failure message and, with its spaces replaced, as the test's name, so it must be
    // unique within the suite.
    const char* nombre;
    float aceleracion;
    // Counted from zero: 0 is first gear.
    int marcha;
    bool acelerador, embrague, nitro;
    float desde;
    // Should be a multiple of 0.25, since the test runs whole quarter-second steps and the cast
    // drops any remainder.
    float segundos;
    float rpm;
};

class PiquesMotor : public Piques, public ::testing::WithParamInterface<CasoMotor> {};

TEST_P(PiquesMotor, EngineSpeedFollowsPedalsGearAndNitro) {
    const CasoMotor c = GetParam();
    car(3).aceleracion = c.aceleracion;
    perfil.aceleracionCuenta = 0;
    pique.velocidadCaja = c.marcha;
    pique.acelerando = c.acelerador;
    pique.embrague = c.embrague;
    carrera.nitroActivo = c.nitro;
    pique.rpmActual = c.desde;
    motor(0.25f, static_cast<int>(c.segundos / 0.25f));
    EXPECT_FLOAT_EQ(pique.rpmActual, c.rpm) << c.nombre;
    EXPECT_FLOAT_EQ(pique.porcentajeTacometro, c.rpm / 5000) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(Reglas, PiquesMotor,
                         ::testing::Values(
                             // (5 - 2) * 1000 + 0.5 * 6000 = 6000 over 2: 3000 a second in first gear.
                             CasoMotor{"gain", 2, 0, true, false, false, 0, 1, 3000},
                             // It reaches 1.2 of full scale after 2 s and gains no more.
                             CasoMotor{"limiter", 2, 0, true, false, false, 0, 3, 6000},
                             // Released: (3000 + 1500) / 2 = 2250 a second.
                             CasoMotor{"loss", 2, 0, false, false, false, 6000, 1, 3750},
                             CasoMotor{"clutch cuts the throttle", 2, 0, true, true, false, 6000, 1, 3750},
                             // Nitro: (3000 + 6000) / 2.
                             CasoMotor{"nitro", 2, 0, true, false, true, 0, 1, 4500},
                             // Second gear halves the rate again: 6000 / 4.
                             CasoMotor{"second gear", 2, 1, true, false, false, 0, 1, 1500},
                             CasoMotor{"idle floor", 2, 0, false, false, false, 40, 1, 40}),
                         [](const auto& info) {
                             std::string n = info.param.nombre;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(Piques, SpeedCountsEachFinishedGearByItsChangeQuality) {
    // Car 3: four gears 0.25, 0.30, 0.25, 0.20 and top speed 70.
    pique.velocidadCaja = 2;
    d().presicionCambio[0] = 0.5f;
    d().presicionCambio[1] = 1;
    pique.rpmActual = 2500;
    pique.acelerando = false;
    motor(0);
    EXPECT_FLOAT_EQ(carrera.velocidadBase, 0.25f * (70 * (0.25f * 0.5f + 0.30f * 1) + 70 * 0.25f * 0.5f));
}

// --- gear changes ---

struct CasoCambio {
    bool automatico;
    float fraccion;
    float calidad;
    float rpmMin, rpmMax;
};

class PiquesCambio : public Piques, public ::testing::WithParamInterface<CasoCambio> {};

TEST_P(PiquesCambio, ChangeQualityAndEngineSpeedAfterIt) {
    const CasoCambio c = GetParam();
    arrancar();
    pique.automatico = c.automatico;
    pique.embrague = true;
    pique.porcentajeTacometro = c.fraccion;
    d().subirVelocidad();
    EXPECT_EQ(pique.velocidadCaja, 1);
    EXPECT_FLOAT_EQ(d().presicionCambio[0], c.calidad);
    EXPECT_GE(pique.rpmActual, c.rpmMin);
    EXPECT_LE(pique.rpmActual, c.rpmMax);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, PiquesCambio,
    ::testing::Values(CasoCambio{true, 0.5f, 0.5f, 0, 599}, CasoCambio{false, 0.5f, 0.5f, 0, 599},
                      CasoCambio{true, 0.9f, 1, 2000, 2499}, CasoCambio{false, 0.9f, 1, 2500, 2500},
                      CasoCambio{true, 1.1f, 0.9f, 100, 799}, CasoCambio{false, 1.0f, 0.9f, 100, 799}));

TEST_F(Piques, ChangesAreRefusedBeforeTheStartInTopGearAndWithoutTheClutch) {
    perfil.credito = 5000;
    d().apuestaBaja(false);
    pique.embrague = true;
    pique.porcentajeTacometro = 0.9f;
    // A countdown at exactly 0 has ended: the race is running then.
    pique.tiempoParaIniciar = 0.01f;
    d().subirVelocidad();
    EXPECT_EQ(pique.velocidadCaja, 0) << "before the start";
    pique.tiempoParaIniciar = -0.1f;
    pique.embrague = false;
    d().subirVelocidad();
    EXPECT_EQ(pique.velocidadCaja, 0) << "manual without the clutch";
    pique.embrague = true;
    pique.velocidadCaja = 3;
    d().subirVelocidad();
    EXPECT_EQ(pique.velocidadCaja, 3) << "car 3 has four gears";
}

TEST_F(Piques, ClutchIsTakenOnlyInTheLastTenthsOfTheCountdown) {
    pique.tiempoParaIniciar = 0.4f;
    d().embragueDown();
    EXPECT_FALSE(pique.embrague);
    pique.tiempoParaIniciar = 0.3f;
    d().embragueDown();
    EXPECT_TRUE(pique.embrague);
    d().embragueUp();
    EXPECT_FALSE(pique.embrague);
}

TEST_F(Piques, GearReadsStayInsideTheCarsGears) {
    // A record whose gear table is shorter than its gear count.
    car(3).caja = {0.5f, 0.5f};
    car(3).totalVelodidades = 6;
    arrancar();
    pique.porcentajeTacometro = 0.9f;
    for (int i = 0; i < 6; ++i) d().subirVelocidad();
    EXPECT_EQ(pique.velocidadCaja, 1);
    pique.velocidadCaja = 5;
    pique.rpmActual = 2500;
    motor(0.1f);
    EXPECT_FLOAT_EQ(carrera.velocidadBase,
                    0.25f * 70 * (0.5f * d().presicionCambio[0] + 0.5f * d().presicionCambio[1]));
}

TEST_F(Piques, OpponentTakesTheStrongerVariantOnlyWhereTheCarTableHasIt) {
    // Listed: only the variant 33, whose +30 would be 63, past the car list.
    for (int id = 0; id < 60; ++id) car(id).visible = id == 33;
    garaje.construirLista();
    for (uint64_t semilla = 0; semilla < 12; ++semilla) {
        Random::seed(semilla);
        Scenes::load("pique");
        Engine::step();
        EXPECT_EQ(d().idCarro, 33) << "seed " << semilla;
    }
    // Listed: car 3 alone; its variant 33 has a record and a model.
    for (int id = 0; id < 60; ++id) car(id).visible = id == 3;
    garaje.construirLista();
    bool base = false, variante = false;
    for (uint64_t semilla = 0; semilla < 30; ++semilla) {
        Random::seed(semilla);
        Scenes::load("pique");
        Engine::step();
        base |= d().idCarro == 3;
        variante |= d().idCarro == 33;
        EXPECT_TRUE(d().idCarro == 3 || d().idCarro == 33);
    }
    EXPECT_TRUE(base && variante);
}

// --- bets ---

TEST_F(Piques, BetPaysTheStakeSavesAndSetsTheOpponentsSkill) {
    perfil.credito = 1000;
    d().apuestaMedia(false);
    EXPECT_TRUE(pique.ApuestaAceptada);
    EXPECT_EQ(pique.idApuesta, 4);
    EXPECT_FALSE(pique.automatico);
    EXPECT_EQ(perfil.credito, 600);
    EXPECT_EQ(Prefs::getInt("credito"), 600) << "the stake is saved at once";
    for (int g = 0; g < 6; ++g) {
        EXPECT_GE(d().presicionCambioOponente[g], 0.8f);
        EXPECT_LE(d().presicionCambioOponente[g], 0.95f);
    }
    EXPECT_EQ(d().presicionCambioOponente[6], 0);
}

TEST_F(Piques, UnaffordableBetDoesNothing) {
    perfil.credito = 499;
    d().apuestaAlta(true);
    EXPECT_FALSE(pique.ApuestaAceptada);
    EXPECT_EQ(perfil.credito, 499);
    Engine::runFrames(30);
    EXPECT_FLOAT_EQ(pique.tiempoParaIniciar, 5) << "no countdown without a bet";
}

// --- the race and its end ---

TEST_F(Piques, SetUpResetsTheLaneRacesCountersAndGivesTwoNitros) {
    carrera.toquesPartida = 7;
    carrera.poderesPartida = 3;
    Scenes::load("pique");
    EXPECT_EQ(carrera.toquesPartida, 0);
    EXPECT_EQ(carrera.poderesPartida, 0);
    EXPECT_EQ(carrera.poderes, (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(Piques, NitroFreezesTheOpponentsMovingSpeed) {
    arrancar();
    pique.velocidadActualOponente = 12;
    carrera.activarNitro();
    Engine::runFrames(10);
    EXPECT_FLOAT_EQ(pique.velocidadActualOponente, 12);
    EXPECT_GT(pique.velocidadBaseOponente, 0);
    EXPECT_FLOAT_EQ(carrera.velocidadActual, carrera.velocidadBase * pique.nitro);
}

struct CasoMeta {
    float oponente;
    bool gana;
};

class PiquesMeta : public Piques, public ::testing::WithParamInterface<CasoMeta> {};

TEST_P(PiquesMeta, PlayerWinsOnlyIfTheOpponentIsShortOfTheLine) {
    arrancar();
    const int credito = perfil.credito;
    carrera.recorrido = 400.01f;
    pique.recorridoOponente = GetParam().oponente;
    d().verificaFinDejuego();
    EXPECT_TRUE(carrera.finJuego);
    EXPECT_EQ(pique.resultadoPique, GetParam().gana);
    EXPECT_EQ(perfil.credito, credito + (GetParam().gana ? 200 : 0));
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    EXPECT_EQ(perfil.MiNivel[10].mejorDistanciaTotal, 400);
}

INSTANTIATE_TEST_SUITE_P(Reglas, PiquesMeta, ::testing::Values(CasoMeta{399.9f, true}, CasoMeta{400, false}));

TEST_F(Piques, WreckInStoryPaysOnPointsAndSaves) {
    arrancar();
    const int credito = perfil.credito;
    carrera.tiempo = 10;
    carrera.recorrido = 100;
    carrera.vida = 0;
    d().verificaFinDejuego();
    EXPECT_TRUE(carrera.finJuego);
    EXPECT_EQ(pique.puntosPartida, 200);
    // 0.092 and 0.25 of the points, each truncated.
    EXPECT_EQ(perfil.credito, credito + 18 + 50);
    EXPECT_EQ(car(3).resitenciaActual, 0);
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
}

TEST_F(Piques, TheSummaryGivesTheDragRacesOwnPoints) {
    arrancar();
    carrera.tiempo = 10;
    carrera.recorrido = 100;
    carrera.puntosPartida = 7; // the lane race's, from an earlier race
    carrera.vida = 0;
    d().verificaFinDejuego();
    ASSERT_EQ(pique.puntosPartida, 200);
    EXPECT_NE(sesionCarrera::resumen(sesionCarrera::resultado()).find(" points=200 "), std::string::npos);
}

TEST_F(Piques, WreckInQuickPlayLeavesTheProfileUnsaved) {
    global.modoJuego = ModoJuego::JuegoRapido;
    arrancar();
    const int guardado = Prefs::getInt("credito");
    carrera.recorrido = 100;
    carrera.vida = 0;
    d().verificaFinDejuego();
    EXPECT_TRUE(carrera.finJuego);
    EXPECT_EQ(Prefs::getInt("credito"), guardado);
}

TEST_F(Piques, ChangingOpponentCostsThirtyAndIsSaved) {
    perfil.credito = 100;
    d().cambiarOponente();
    EXPECT_EQ(perfil.credito, 70);
    EXPECT_EQ(Prefs::getInt("credito"), 70);
    perfil.credito = 29;
    d().cambiarOponente();
    EXPECT_EQ(perfil.credito, 29);
}

TEST_F(Piques, ResumingAnEndedRaceDoesNotRunItAgain) {
    arrancar();
    carrera.recorrido = 401;
    d().verificaFinDejuego();
    d().continuar();
    EXPECT_FALSE(perfil.juegoActivo);
}

} // namespace

// --- the screen, played through its controls ---

#include "dragrace/luzSemaforo.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "scenes/Escenas.h"
#include "tools/pilotoPiques.h"
#include "tools/sesionCarrera.h"

namespace {

template <class T> T* en(const std::string& ruta) {
    const auto corte = ruta.find('/');
    for (GameObject* o : Engine::objects()) {
        if (o->isDestroyed() || o->transform().parent() || o->name != ruta.substr(0, corte)) continue;
        Transform* t =
            corte == std::string::npos ? &o->transform() : o->transform().find(ruta.substr(corte + 1));
        if (t) return t->gameObject()->getComponent<T>();
    }
    return nullptr;
}

class PiquesPantalla : public ::testing::Test {
protected:
    FreshGame fresco;
    PiquesPantalla() {
        Engine::reset();
        pique = {};
        Engine::useHeadless(1.0f / 60);
        registerGameScenes();
    }
    ~PiquesPantalla() override {
        Engine::reset();
        pique = {};
    }
    void TearDown() override { todoMensajeTuvoReceptor(); }
    static void abrir(int credito) {
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar("carreras400mts", 1, 10, error)) << error;
        perfil.credito = credito;
        Engine::step();
    }
    static Button* boton(const std::string& nombre) { return en<Button>("Canvas/" + nombre); }
    static void pulsar(const std::string& nombre) {
        Button* b = boton(nombre);
        ASSERT_NE(b, nullptr) << nombre;
        ASSERT_TRUE(b->isInteractable()) << nombre;
        b->click();
    }
    static Color luz(int id) {
        for (GameObject* o : Engine::objects())
            if (auto* l = o->getComponent<luzSemaforo>(); l && l->id == id) return l->imagen->color;
        return {};
    }
};

TEST_F(PiquesPantalla, StartLightsFollowTheCountdownAndStayLit) {
    abrir(5000);
    const Color gris = luzSemaforo::gris, amarillo = luzSemaforo::amarillo;
    pique.tiempoParaIniciar = 2.5f;
    Engine::step();
    const Color esperado[] = {gris, gris, gris, amarillo, amarillo};
    for (int id = 0; id < 5; ++id) EXPECT_EQ(luz(id), esperado[id]) << "light " << id;
    pique.tiempoParaIniciar = -0.1f;
    Engine::step();
    EXPECT_EQ(luz(0), luzSemaforo::rojo);
    EXPECT_EQ(luz(1), luzSemaforo::verde);
    pique.tiempoParaIniciar = 4.5f;
    Engine::step();
    EXPECT_EQ(luz(0), luzSemaforo::rojo) << "a light that has lit stays lit";
}

TEST_F(PiquesPantalla, BetMenuStaysOpenWhenNoBetCanBePaid) {
    abrir(90);
    for (const char* b : {"ApuestaBajaAutomatica", "ApuestaBajaManual", "ApuestaAltaManual"})
        EXPECT_FALSE(boton(std::string("MenuApuesta/Caja/") + b)->isInteractable()) << b;
    boton("MenuApuesta/Caja/ApuestaBajaAutomatica")->click();
    Engine::runFrames(10);
    auto* cg = en<CanvasGroup>("Canvas/MenuApuesta");
    EXPECT_EQ(cg->alpha, 1);
    EXPECT_TRUE(cg->interactable);
    EXPECT_FALSE(pique.ApuestaAceptada);
    EXPECT_EQ(perfil.credito, 90);
}

// The back key, through the headless keyboard as a player presses it.
void atras(HeadlessBackend& h) {
    h.script({{0.0f, InputEvent::press(KeyBack)}});
    Engine::runFrames(2);
}

TEST_F(PiquesPantalla, TheBetScreenAnswersBackAndTellsAPlayerWhoCannotBet) {
    struct Caso {
        int credito;
        bool avisa;
        bool conBoton; // the screen's back button, else the back key
    };
    for (const Caso c : {Caso{50, true, false}, Caso{5000, false, false}, Caso{50, true, true}}) {
        SCOPED_TRACE(c.credito);
        HeadlessBackend& h = Engine::useHeadless(1.0f / 60);
        abrir(c.credito);
        Engine::runFrames(2);
        EXPECT_EQ(en<CanvasGroup>("Canvas/MenuApuesta/Caja/SinCreditos")->alpha, c.avisa ? 1 : 0);
        if (c.conBoton) {
            const Rect r = en<RectTransform>("Canvas/MenuApuesta/Caja/ButtonAtrasApuesta")->screenRect();
            h.script({{0.0f, InputEvent::tap(r.x + r.w / 2, r.y + r.h / 2)}});
            Engine::runFrames(2);
        } else
            atras(h);
        Engine::runFrames(1);
        EXPECT_EQ(Scenes::activeName(), "MenuSeleccionNivel") << "back to the level the player chose";
        EXPECT_EQ(perfil.credito, c.credito);
    }
}

TEST_F(PiquesPantalla, EveryEndingLeavesAWayBackAndBackPausesARunningRace) {
    for (ModoJuego modo : {ModoJuego::JuegoRapido, ModoJuego::Historia}) {
        SCOPED_TRACE(modo);
        HeadlessBackend& h = Engine::useHeadless(1.0f / 60);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar("carreras400mts", numeroDeModo(modo), 10, error)) << error;
        perfil.credito = 5000;
        Engine::step();
        pulsar("MenuApuesta/Caja/ApuestaBajaAutomatica");
        pique.tiempoParaIniciar = -0.1f;
        Engine::runFrames(2);
        atras(h);
        EXPECT_EQ(Time::timeScale, 0) << "back pauses the race";
        atras(h);
        EXPECT_EQ(Time::timeScale, 1) << "and resumes it";
        carrera.vida = 0;
        Engine::runFor(1.0f);
        ASSERT_TRUE(carrera.finJuego);
        GameObject* resultado = juego400mts::director()->resultado.get();
        ASSERT_NE(resultado, nullptr);
        EXPECT_TRUE(resultado->activeSelf()) << "the result menu opens";
        atras(h);
        Engine::runFrames(1);
        EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
    }
}

TEST_F(PiquesPantalla, TheHudShowsTheLifeFlashesTheRedZoneAndTheResultSaysWhyTheCarWasWrecked) {
    abrir(5000);
    Image* exceso = en<Image>("Canvas/Tacometro/Exceso");
    ASSERT_NE(exceso, nullptr);
    auto colores = [exceso](float porcentaje) {
        std::set<std::tuple<float, float, float>> vistos;
        for (int i = 0; i < 30; ++i) {
            pique.porcentajeTacometro = porcentaje;
            Engine::step();
            vistos.insert({exceso->color.r, exceso->color.g, exceso->color.b});
        }
        return vistos.size();
    };
    EXPECT_EQ(colores(0.9f), 1u) << "steady below full scale";
    EXPECT_GT(colores(1.1f), 1u) << "flashing past it";

    pulsar("MenuApuesta/Caja/ApuestaBajaAutomatica");
    pique.tiempoParaIniciar = -0.1f;
    Engine::step();
    Label* vida = en<Label>("Canvas/Marcador/Vida/Texto");
    ASSERT_NE(vida, nullptr);
    const std::string entera = vida->text;
    EXPECT_EQ(entera, textosMenu::texto("vida") + " " + std::to_string(carrera.vida));
    const Color blanco = vida->color;
    carrera.danoDeChoque(3);
    Engine::step();
    EXPECT_NE(vida->text, entera);
    EXPECT_NE(vida->color, blanco) << "the life turns red once the engine has taken some";

    carrera.vida = 0;
    Engine::runFor(1.0f);
    ASSERT_TRUE(carrera.finJuego);
    EXPECT_EQ(en<Label>("Canvas/Resultado_Piques/Caja/Porque/Texto")->text, textosMenu::texto("motorPasado"));
}

// Opens the screen again for each mode, because an accepted bet closes the menu and fixes the
// gearbox for that race.
TEST_F(PiquesPantalla, ClutchPedalWorksOnlyWithTheManualBet) {
    for (bool manual : {false, true}) {
        abrir(5000);
        pulsar(std::string("MenuApuesta/Caja/ApuestaBaja") + (manual ? "Manual" : "Automatica"));
        Engine::step();
        EXPECT_EQ(boton("Embrague")->isInteractable(), manual);
        EXPECT_EQ(en<CanvasGroup>("Canvas/MenuApuesta")->alpha, 0);
    }
}

TEST_F(PiquesPantalla, PedalsAreHeldWhileThePointerIsDownOnThem) {
    abrir(5000);
    pulsar("MenuApuesta/Caja/ApuestaBajaManual");
    Engine::step();
    auto centro = [](const char* nombre) {
        const Rect r = en<RectTransform>(std::string("Canvas/") + nombre)->screenRect();
        return Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    const Vec2 a = centro("Acelerador");
    Input::inject(InputEvent::pointerDown(a.x, a.y));
    Engine::runFrames(3);
    EXPECT_TRUE(pique.acelerando);
    EXPECT_GT(pique.rpmActual, 0) << "the engine revs during the countdown";
    Input::inject(InputEvent::pointerUp(a.x, a.y));
    Engine::runFrames(2);
    EXPECT_FALSE(pique.acelerando);

    const Vec2 e = centro("Embrague");
    Input::inject(InputEvent::pointerDown(e.x, e.y));
    Engine::runFrames(2);
    EXPECT_FALSE(pique.embrague) << "too early in the countdown";
    Input::inject(InputEvent::pointerUp(e.x, e.y));
    Engine::runFrames(2);
    pique.tiempoParaIniciar = 0.25f;
    Input::inject(InputEvent::pointerDown(e.x, e.y));
    Engine::runFrames(2);
    EXPECT_TRUE(pique.embrague);
    Input::inject(InputEvent::pointerUp(e.x, e.y));
    Engine::runFrames(2);
    EXPECT_FALSE(pique.embrague);
}

// The clutch held by the mouse or by one finger, the accelerator by another, and a third
// tapping the gear lever: every one of them works at once.
TEST_F(PiquesPantalla, PedalsAndTheGearLeverWorkTogetherUnderSeveralPointers) {
    auto centro = [](const char* nombre) {
        const Rect r = en<RectTransform>(std::string("Canvas/") + nombre)->screenRect();
        return Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    for (PointerId embrague : {MousePointer, PointerId{1}}) {
        SCOPED_TRACE("clutch held by pointer " + std::to_string(embrague));
        abrir(5000);
        pulsar("MenuApuesta/Caja/ApuestaBajaManual");
        Engine::step();
        pique.tiempoParaIniciar = -0.1f;
        const Vec2 e = centro("Embrague"), a = centro("Acelerador"), c = centro("Cambio");
        Input::inject(InputEvent::pointerDown(e.x, e.y, embrague));
        Input::inject(InputEvent::pointerDown(a.x, a.y, 2));
        Engine::runFrames(2);
        ASSERT_TRUE(pique.embrague);
        ASSERT_TRUE(pique.acelerando);
        const int marcha = pique.velocidadCaja;
        Input::inject(InputEvent::pointerDown(c.x, c.y, 3));
        Input::inject(InputEvent::pointerUp(c.x, c.y, 3));
        Input::inject(InputEvent::tap(c.x, c.y, 3));
        Engine::runFrames(2);
        EXPECT_EQ(pique.velocidadCaja, marcha + 1);
        EXPECT_TRUE(pique.embrague) << "the tap let go of the clutch";
        EXPECT_TRUE(pique.acelerando) << "the tap let go of the accelerator";
        Input::inject(InputEvent::pointerUp(e.x, e.y, embrague));
        Engine::runFrames(2);
        EXPECT_FALSE(pique.embrague);
        EXPECT_TRUE(pique.acelerando);
        Input::inject(InputEvent::pointerUp(a.x, a.y, 2));
        Engine::runFrames(2);
        EXPECT_FALSE(pique.acelerando);
    }
}

TEST_F(PiquesPantalla, LightsHideThreeSecondsIntoTheRace) {
    abrir(5000);
    pulsar("MenuApuesta/Caja/ApuestaBajaAutomatica");
    Engine::runFor(5.5f);
    EXPECT_EQ(en<CanvasGroup>("Canvas/Semaforo")->alpha, 1);
    Engine::runFor(3.0f);
    EXPECT_EQ(en<CanvasGroup>("Canvas/Semaforo")->alpha, 0);
    EXPECT_FALSE(carrera.finJuego);
}

TEST_F(PiquesPantalla, WholeRacesWonAndLostPayAndSave) {
    bool gano = false, perdio = false;
    for (uint64_t semilla = 1; semilla <= 8 && !(gano && perdio); ++semilla) {
        Random::seed(semilla);
        abrir(1000);
        GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
        const ResultadoCarrera r = sesionCarrera::correr(120, 0);
        ASSERT_EQ(r.final, "finish") << "seed " << semilla;
        EXPECT_EQ(pique.idApuesta, 0);
        EXPECT_EQ(pique.velocidadCaja, 3) << "car 3 has four gears";
        const int esperado = 1000 - 100 + (pique.resultadoPique ? 200 : 0);
        EXPECT_EQ(perfil.credito, esperado) << "seed " << semilla;
        EXPECT_EQ(Prefs::getInt("credito"), esperado);
        EXPECT_EQ(perfil.MiNivel[10].completoObjetivo1, pique.resultadoPique ? 1 : 0);
        (pique.resultadoPique ? gano : perdio) = true;
    }
    EXPECT_TRUE(gano && perdio);
}

// A countdown that lands exactly on zero (1/64 s frames do) starts the race like any other:
// the gear changes and the red light follow the same end of the countdown.
TEST_F(PiquesPantalla, TheCountdownsEndAndTheGearRuleAgreeOnEveryFrameTime) {
    for (float paso : {1.0f / 60, 1.0f / 64, 1.0f / 50, 1.0f / 32, 0.025f}) {
        SCOPED_TRACE(paso);
        Engine::reset();
        pique = {};
        Engine::useHeadless(paso);
        registerGameScenes();
        Random::seed(1);
        abrir(1000);
        GameObject::create("pilotoPiques")->addComponent<pilotoPiques>();
        const ResultadoCarrera r = sesionCarrera::correr(120, 0);
        EXPECT_EQ(r.final, "finish");
        EXPECT_EQ(pique.velocidadCaja, 3) << "car 3 has four gears";
        EXPECT_EQ(luz(0), luzSemaforo::rojo);
    }
}

TEST_F(PiquesPantalla, ManualDriverChangesWithTheClutch) {
    Random::seed(2);
    abrir(1000);
    GameObject::create("pilotoPiques")->addComponent<pilotoPiques>().manual = true;
    const ResultadoCarrera r = sesionCarrera::correr(120, 0);
    EXPECT_EQ(r.final, "finish");
    EXPECT_EQ(pique.idApuesta, 3);
    EXPECT_FALSE(pique.automatico);
    EXPECT_EQ(pique.velocidadCaja, 3);
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
}

} // namespace
