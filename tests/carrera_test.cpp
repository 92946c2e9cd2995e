// Whole races, driven headless through the player's controls, checked against the rules
// and against what reached the save file.
#include "estado/Bloque.h"
#include "estado/textosMenu.h"
#include "levels/mzonaarcade.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "race/Mensajes.h"
#include "race/MovimientoTerreno.h"
#include "race/movimientoObjetos.h"
#include "race/oponente.h"
#include "race/poder.h"
#include "scenes/Escenas.h"
#include "support.h"
#include "tools/guionEntrada.h"
#include "tools/pilotoAutomatico.h"
#include "tools/sesionCarrera.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "estado/Carrera.h"
#include "estado/Garaje.h"
#include "estado/Global.h"
#include "estado/NivelEnCurso.h"
#include "estado/Perfil.h"
#include "estado/Precios.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace {

class Carrera : public ::testing::Test {
protected:
    FreshGame game;
    Carrera() {
        Engine::reset();
        registerGameScenes();
        Clock::fixTime(1798000000); // a fixed date keeps the saved dates equal between runs
    }
    ~Carrera() override { Engine::reset(); }
    void TearDown() override { todoMensajeTuvoReceptor(); }

    void empezar(const std::string& escena, int modo, int nivel, uint64_t semilla, bool piloto) {
        Random::seed(semilla);
        std::string error;
        ASSERT_TRUE(sesionCarrera::preparar(escena, modo, nivel, error)) << error;
        if (piloto) GameObject::create("pilotoAutomatico")->addComponent<pilotoAutomatico>();
    }

    static int puntosSegunContadores(const ResultadoCarrera& r) {
        return truncToInt(r.tiempo * 10.0f + r.recorrido + static_cast<float>(r.toques * 50) +
                          static_cast<float>(r.poderes * 60) + static_cast<float>(r.monedas * 100));
    }
};

TEST_F(Carrera, AutopilotFinishesLevelZeroAndIsPaidByTheFormula) {
    empezar("autopista", 1, 0, 7, true);
    const ResultadoCarrera r = sesionCarrera::correr(600, 0);
    ASSERT_EQ(r.final, "finish") << sesionCarrera::resumen(r);
    EXPECT_GT(r.recorrido, 800);
    EXPECT_EQ(r.puntos, puntosSegunContadores(r));
    EXPECT_EQ(r.creditosGanados, truncToInt(static_cast<double>(r.puntos) * 0.092));

    // What the player sees after a restart is what was saved.
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito);
    const std::string nivel0 = Prefs::getString("nivel0");
    EXPECT_EQ(nivel0, PerfilJugador::ToStringNivel(0));
    EXPECT_EQ(perfil.MiNivel[0].completoObjetivo1, 1);
    EXPECT_EQ(perfil.MiNivel[1].bloqueado, !carrera.ObjetivoCompletado);
}

TEST_F(Carrera, CarThatNeverDodgesCrashesAndTheCrashIsSaved) {
    // Arcade runs only end by a crash; with nobody at the wheel the traffic ends it.
    empezar("autopista", 2, 81, 3, false);
    const ResultadoCarrera r = sesionCarrera::correr(900, 0);
    ASSERT_EQ(r.final, "crash") << sesionCarrera::resumen(r);
    EXPECT_GE(r.toques, 1);
    EXPECT_EQ(r.creditosGanados, truncToInt(static_cast<float>(r.puntos) * 0.25f));
    EXPECT_EQ(Prefs::getInt("credito"), perfil.credito) << "the crash credits are saved at once";
    EXPECT_EQ(perfil.MiNivel[81].puntosMaximo, r.puntos);
}

// Screenshots stop at named moments; each must stop in the very frame it names, and the
// statics a previous race left behind must not count as a change.
TEST_F(Carrera, RunsStopAtTheMomentTheyName) {
    carrera.vida = 1000000; // what an earlier race could have left
    empezar("autopista", 2, 81, 3, false);
    int vidaAntes = 0;
    ResultadoCarrera r = sesionCarrera::correr(900, 0, [&, hit = sesionCarrera::momento("hit")] {
        const bool golpe = hit();
        if (!golpe) vidaAntes = carrera.vida;
        return golpe;
    });
    ASSERT_TRUE(r.detenida) << sesionCarrera::resumen(r);
    EXPECT_EQ(r.final, "none");
    EXPECT_LT(carrera.vida, vidaAntes);
    EXPECT_GT(r.frames, 1);

    sesionCarrera::momento("pause"); // unused watchers keep nothing alive
    EXPECT_FALSE(sesionCarrera::momento("nunca"));
    ASSERT_NE(juego::director(), nullptr);
    juego::director()->pausa();
    // Half a second, for the menu to finish fading in.
    r = sesionCarrera::correr(0, 100, sesionCarrera::momento("pause"));
    EXPECT_TRUE(r.detenida);
    EXPECT_GE(r.frames, 30);
    EXPECT_LE(r.frames, 32);
    // A race left paused still meets its time limit.
    r = sesionCarrera::correr(1, 0);
    EXPECT_EQ(r.final, "none");
    EXPECT_LE(r.frames, 61);
    juego::director()->continuar();
    r = sesionCarrera::correr(900, 0, sesionCarrera::momento("end"));
    EXPECT_TRUE(r.detenida);
    EXPECT_EQ(r.final, "crash");
    EXPECT_TRUE(Component::find("Resultado_Arcade")->activeInHierarchy());
}

TEST_F(Carrera, SameSeedAndInputGiveTheSameRace) {
    std::string error;
    const auto guion = guionEntrada::leer("0.8 lane left\n2.0 lane right\n2.1 lane right\n4.0 slot 0\n"
                                          "6.5 lane left\n9.0 key A\n",
                                          error);
    ASSERT_TRUE(guion) << error;
    std::string estados[2];
    for (std::string& estado : estados) {
        restablecerTodo();
        Clock::fixTime(1798000000);
        Engine::reset();
        registerGameScenes();
        Prefs::deleteAll();
        empezar("ciudad", 1, 3, 11, false);
        GameObject::create("guion")->addComponent<guionEntrada>().acciones = *guion;
        sesionCarrera::correr(40, 0);
        estado = nlohmann::json{{"juego", volcar(carrera)}, {"perfil", volcar(perfil)}}.dump();
    }
    EXPECT_EQ(estados[0], estados[1]);
}

TEST(GuionEntrada, AnActionWithNoTimeDoesNotHoldBackTheOnesAfterIt) {
    Engine::reset();
    Engine::useHeadless(1.0f / 60.0f);
    Log::startCapture();
    GameObject::create("guion")->addComponent<guionEntrada>().acciones = {{std::nanf(""), "down", "Left"},
                                                                          {0.0f, "down", "Right"}};
    Engine::runFrames(3);
    EXPECT_TRUE(Input::getKey(Key::Right));
    EXPECT_FALSE(Input::getKey(Key::Left));
    EXPECT_TRUE(Log::contains("has no time"));
    Log::stopCapture();
    Engine::reset();
}

TEST(GuionEntrada, PointerLinesNameAPlaceOrAnElementAndAPointer) {
    struct Caso {
        std::string linea;
        std::string error; // "" when the line reads
    };
    const Caso casos[] = {
        {"1 pointer down 640 360", ""},
        {"1 pointer move 12.5 7 3", ""},
        {"1 pointer up Embrague 2", ""},
        {"1 pointer down Acelerador", ""},
        {"1 pointer push 1 2", "pointer is down, move or up"},
        {"1 pointer down", "pointer down needs X Y or an element's name"},
        {"1 pointer down 640", "pointer down needs X Y or an element's name"},
        {"1 pointer up 1 2 -1", "'-1' is not a pointer's number"},
        {"1 pointer up Boton 1.5", "'1.5' is not a pointer's number"},
        {"1 pointer up 1 2 3 4", "'3' is not a pointer's number"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        std::string error;
        const auto guion = guionEntrada::leer(c.linea + "\n", error);
        EXPECT_EQ(guion.has_value(), c.error.empty()) << error;
        if (!c.error.empty()) {
            EXPECT_NE(error.find("line 1: " + c.error), std::string::npos) << error;
        }
    }

    Engine::reset();
    Engine::useHeadless(1.0f / 60.0f);
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<RectTransform>().stretch();
    canvas->addComponent<Canvas>();
    GameObject* boton = GameObject::create("Boton", &canvas->transform());
    boton->addComponent<RectTransform>().place({0, 0}, {0, 0}, {100, 100}, {200, 100});
    std::string error;
    auto guion =
        guionEntrada::leer("0 pointer down 5 6 2\n0 pointer down 9 9\n0.1 pointer move Boton 2\n", error);
    ASSERT_TRUE(guion) << error;
    GameObject::create("guion")->addComponent<guionEntrada>().acciones = *guion;
    Engine::runFrames(3);
    ASSERT_TRUE(Input::pointer(2));
    EXPECT_EQ(Input::pointer(2)->pressPosition, (Vec2{5, 6}));
    ASSERT_TRUE(Input::pointer(MousePointer));
    Engine::runFor(0.2f);
    EXPECT_EQ(Input::pointer(2)->position, (Vec2{200, 150})) << "the middle of the element";
    Engine::reset();
}

// The names that occur most among the live objects, for a failure message.
std::string masComunes() {
    std::map<std::string, int> cuenta;
    for (GameObject* o : Engine::objects()) ++cuenta[o->name];
    std::vector<std::pair<int, std::string>> orden;
    for (auto& [n, c] : cuenta) orden.emplace_back(c, n);
    std::sort(orden.rbegin(), orden.rend());
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(6, orden.size()); ++i)
        out += orden[i].second + " x" + std::to_string(orden[i].first) + ", ";
    int mostrados = 0;
    for (GameObject* o : Engine::objects())
        if (o->name == "carroceria" && mostrados++ < 6) {
            const Vec3 p = o->transform().position();
            const GameObject* raiz = o;
            while (raiz->transform().parent()) raiz = raiz->transform().parent()->gameObject();
            out += "\n  " + raiz->name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                   std::to_string(p.z) + ") active " + std::to_string(raiz->activeInHierarchy());
        }
    return out;
}

TEST_F(Carrera, LongArcadeRunLeavesNothingBehind) {
    // A low frame rate (two physics steps a frame) keeps this long run affordable in
    // sanitized builds; the car holds its lane at it.
    Engine::useHeadless(1.0f / 25.0f);
    registerGameScenes();
    empezar("desierto", 2, 85, 5, true);
    sesionCarrera::correr(0, 10);
    // A hard hit late in the ramp can throw the car off the road, which ends the run; this
    // run is about what piles up, so the car is kept in it.
    ASSERT_TRUE(juego::director() && juego::director()->carroScript);
    ASSERT_TRUE(juego::director()->carroScript->isInvoking(mensajes::MuertePorCaida));
    juego::director()->carroScript->cancelInvoke(mensajes::MuertePorCaida);
    const int minutos = 30;
    int piezasMaximas = 0;
    for (int minuto = 0; minuto < minutos; ++minuto) {
        for (int segundo = 0; segundo < 60; ++segundo) {
            carrera.vida = carrera.vidaBase = 1000;
            sesionCarrera::correr(0, 25);
            ASSERT_FALSE(carrera.finJuego) << "minute " << minuto;
            ASSERT_GT(juego::director()->jugador->transform().position().y, -2.0f)
                << "the car left the road at minute " << minuto << ", " << carrera.recorrido << " m";
        }
        // The ramp keeps thickening the traffic, so the count of live cars is the game's
        // own; what must never stay is anything the player has left behind or that fell.
        int piezas = 0;
        for (GameObject* o : Engine::objects()) {
            if (o->transform().parent() || o->isDestroyed()) continue;
            const bool mundo = o->getComponent<oponente>() || o->getComponent<poder>() ||
                               o->getComponent<MovimientoTerreno>() || o->getComponent<movimientoObjetos>();
            if (!mundo) continue;
            piezas += o->getComponent<MovimientoTerreno>() != nullptr;
            const Vec3 p = o->transform().position();
            EXPECT_TRUE(p.x > -130 && p.y > -25)
                << o->name << " left behind at (" << p.x << ", " << p.y << ") in minute " << minuto;
        }
        piezasMaximas = std::max(piezasMaximas, piezas);
    }
    EXPECT_GT(carrera.recorrido, 15000);
    EXPECT_LE(piezasMaximas, 8) << "road pieces pile up; most common now: " << masComunes();
}

// Once a race has ended its result and its car stay as they were: the car neither drives on
// nor falls, late contacts and the fall check do nothing, and the result panel keeps the win.
TEST_F(Carrera, AnEndedRaceKeepsItsResultAndItsCar) {
    empezar("autopista", 1, 5, 1, true);
    const ResultadoCarrera r = sesionCarrera::correr(0, 4900);
    ASSERT_EQ(r.final, "finish") << sesionCarrera::resumen(r);
    const nlohmann::json alFinal = volcar(carrera);
    const registroCarro* registro = garaje.carroSeleccionado();
    ASSERT_TRUE(registro);
    const float resistencia = registro->resitenciaActual;
    GameObject* coche = juego::director()->jugador.get();
    const Vec3 donde = coche->transform().position();
    EXPECT_EQ(carrera.puntosPartida, puntosSegunContadores(r)) << "the counters shown are the ones paid";

    Engine::runFor(10);
    EXPECT_NEAR(coche->transform().position().y, donde.y, 0.05f) << "the car left the road after the end";
    carrera.danoDeChoque(13);
    juego::capturaPoder(100);
    coche->transform().setPosition({donde.x, -30, donde.z});
    juego::director()->carroScript->MuertePorCaida();
    Engine::runFor(3);
    EXPECT_EQ(volcar(carrera), alFinal);
    EXPECT_FLOAT_EQ(registro->resitenciaActual, resistencia);
    const GameObject* titulo = GameObject::find("Resultado_Historia");
    ASSERT_TRUE(titulo);
    const Transform* texto = titulo->transform().find("Panel/Caja/Titulo/Texto");
    if (!texto) texto = titulo->transform().find("Caja/Titulo/Texto");
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->gameObject()->getComponent<Label>()->text, textosMenu::texto("nivelCompleto"));
}

// Drops the player's car under the road a little into the race and runs until the fall has
// ended it, and a few seconds on, while the car goes on falling past the end.
void caerBajoLaCarretera() {
    sesionCarrera::correr(0, 120);
    ASSERT_TRUE(juego::director() && juego::director()->jugador);
    GameObject* coche = juego::director()->jugador.get();
    const Vec3 p = coche->transform().position();
    coche->transform().setPosition({p.x, -30, p.z});
    const ResultadoCarrera r = sesionCarrera::correr(30, 0);
    ASSERT_EQ(r.final, "crash") << sesionCarrera::resumen(r);
    Engine::runFor(5);
}

// What the player's profile may never hold after any race.
void perfilSano() {
    EXPECT_GE(perfil.credito, 0);
    for (const registroCarro& c : perfil.MiCarro) EXPECT_GE(c.resitenciaActual, 0) << "car " << c.id;
}

// A story race whose car fell under the road, then the next race: nothing the fall left in
// the race state may reach the new race (it used to start at minus a million of speed,
// run backwards off its road and pay a negative score).
TEST_F(Carrera, TheRaceAfterAFallStartsFromScratch) {
    struct Caso {
        const char* nombre;
        std::function<void()> siguiente;
    };
    const Caso casos[] = {
        {"menu, then the highway arcade zone",
         [] {
             Scenes::load("MenuPrincipal");
             Engine::step();
             // As the zone selection starts a zone.
             global.modoJuego = ModoJuego::Arcade;
             mzonaarcade().IniciarJuego("autopista");
         }},
        {"a paid repair and a retry", [] { juego::pulsarBoton("PagarReparacion"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        restablecerTodo();
        Prefs::deleteAll();
        Engine::reset();
        registerGameScenes();
        empezar("autopista", 1, 0, 7, false);
        caerBajoLaCarretera();
        perfilSano();
        const int creditoTrasCaida = perfil.credito;

        c.siguiente();
        Engine::runFrames(3);
        ASSERT_FALSE(carrera.finJuego);
        EXPECT_GE(carrera.recorrido, 0);
        EXPECT_LT(carrera.recorrido, 1);
        EXPECT_NEAR(carrera.velocidadBase, nivelEnCurso.velocidadTerrenoEstatica, 0.5f);
        EXPECT_GT(carrera.vida, 0);

        // The new race runs on its road: distance grows and the car stays up.
        Engine::runFor(8);
        EXPECT_GT(carrera.recorrido, 60);
        if (!carrera.finJuego) {
            EXPECT_GT(juego::director()->jugador->transform().position().y, -2.0f);
        }
        const ResultadoCarrera r = sesionCarrera::correr(120, 0);
        EXPECT_GE(r.recorrido, 0);
        EXPECT_GE(r.puntos, 0);
        EXPECT_GE(perfil.credito, creditoTrasCaida - precios.costoReparar) << sesionCarrera::resumen(r);
        perfilSano();
    }
}

// The invariants of every race, watched frame by frame over several zones and seeds, some
// of them with a car that drops under the road: distance, points, pay, credits and life
// never go below zero.
TEST_F(Carrera, DistancePointsPayCreditsAndLifeNeverGoNegative) {
    struct Caso {
        const char* escena;
        int modo, nivel;
        uint64_t semilla;
        bool piloto, caida;
    };
    const Caso casos[] = {
        {"autopista", 2, 81, 3, false, false}, {"ciudad", 1, 3, 11, false, false},
        {"rural", 2, 82, 4, false, true},      {"desierto", 1, 7, 9, false, true},
        {"montana", 2, 84, 2, false, false},   {"autopista", 0, 0, 5, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " level " + std::to_string(c.nivel) + " seed " +
                     std::to_string(c.semilla));
        restablecerTodo();
        Prefs::deleteAll();
        Engine::reset();
        registerGameScenes();
        empezar(c.escena, c.modo, c.nivel, c.semilla, c.piloto);
        const int credito = perfil.credito;
        int fallos = 0;
        auto vigilar = [&] {
            const registroCarro* car = garaje.carroSeleccionado();
            const bool sano = carrera.recorrido >= 0 && carrera.puntosPartida >= 0 && carrera.vida >= 0 &&
                              perfil.credito >= credito && (!car || car->resitenciaActual >= 0);
            if (!sano && fallos++ == 0)
                ADD_FAILURE() << "recorrido " << carrera.recorrido << " puntos " << carrera.puntosPartida
                              << " vida " << carrera.vida << " credito " << perfil.credito << " car "
                              << (car ? car->resitenciaActual : 0);
            return false;
        };
        if (c.caida) {
            caerBajoLaCarretera();
        } else {
            sesionCarrera::correr(120, 0, vigilar);
        }
        // Past the end as well: the result screen stays up a while.
        for (int i = 0; i < 300; ++i) {
            Engine::step();
            vigilar();
        }
        ASSERT_TRUE(carrera.finJuego);
        EXPECT_GE(perfil.credito, credito);
        perfilSano();
        EXPECT_GE(Prefs::getInt("credito"), 0);
    }
}

// A world slowed right down by hits carries the piece under the car away slowly; the car
// must stay on it all the same.
TEST_F(Carrera, ASlowedCarStaysOnTheRoad) {
    empezar("autopista", 1, 0, 2, false);
    for (int segundo = 0; segundo < 25; ++segundo) {
        for (int f = 0; f < 60; ++f) {
            carrera.vida = 1000;
            carrera.velocidad = -7; // what a run of front hits leaves
            Engine::step();
        }
        ASSERT_FALSE(carrera.finJuego);
        ASSERT_GT(juego::director()->jugador->transform().position().y, -1.0f)
            << "the car fell through the road at " << carrera.recorrido << " m";
    }
    EXPECT_GT(carrera.recorrido, 60);
}

// An arcade run has no goal, so no finish line ever comes.
TEST_F(Carrera, ArcadeRunsHaveNoFinishLine) {
    empezar("autopista", 2, 81, 3, false);
    for (int f = 0; f < 60 * 9; ++f) {
        carrera.vida = 1000;
        Engine::step();
        ASSERT_EQ(GameObject::find("arco"), nullptr) << "a finish line at " << carrera.recorrido << " m";
    }
}

} // namespace
