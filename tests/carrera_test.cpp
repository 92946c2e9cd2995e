// Whole races, driven headless through the player's controls, checked against the rules
// and against what reached the save file.
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/Numeric.h"
#include "race/MovimientoTerreno.h"
#include "tools/guionEntrada.h"
#include "race/movimientoObjetos.h"
#include "race/oponente.h"
#include "tools/pilotoAutomatico.h"
#include "race/poder.h"
#include "tools/sesionCarrera.h"
#include "scenes/Escenas.h"
#include "support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    EXPECT_EQ(Prefs::getInt("credito"), PerfilJugador::credito);
    const std::string nivel0 = Prefs::getString("nivel0");
    EXPECT_EQ(nivel0, PerfilJugador::ToStringNivel(0));
    EXPECT_EQ(PerfilJugador::MiNivel[0].completoObjetivo1, 1);
    EXPECT_EQ(PerfilJugador::MiNivel[1].bloqueado, !juego::ObjetivoCompletado);
}

TEST_F(Carrera, CarThatNeverDodgesCrashesAndTheCrashIsSaved) {
    // Arcade runs only end by a crash; with nobody at the wheel the traffic ends it.
    empezar("autopista", 2, 81, 3, false);
    const ResultadoCarrera r = sesionCarrera::correr(900, 0);
    ASSERT_EQ(r.final, "crash") << sesionCarrera::resumen(r);
    EXPECT_GE(r.toques, 1);
    EXPECT_EQ(r.creditosGanados, truncToInt(static_cast<float>(r.puntos) * 0.25f));
    EXPECT_EQ(Prefs::getInt("credito"), PerfilJugador::credito) << "the crash credits are saved at once";
    EXPECT_EQ(PerfilJugador::MiNivel[81].puntosMaximo, r.puntos);
}

// Screenshots stop at named moments; each must stop in the very frame it names, and the
// statics a previous race left behind must not count as a change.
TEST_F(Carrera, RunsStopAtTheMomentTheyName) {
    juego::vida = 1000000; // what an earlier race could have left
    empezar("autopista", 2, 81, 3, false);
    int vidaAntes = 0;
    ResultadoCarrera r = sesionCarrera::correr(900, 0, [&, hit = sesionCarrera::momento("hit")] {
        const bool golpe = hit();
        if (!golpe) vidaAntes = juego::vida;
        return golpe;
    });
    ASSERT_TRUE(r.detenida) << sesionCarrera::resumen(r);
    EXPECT_EQ(r.final, "none");
    EXPECT_LT(juego::vida, vidaAntes);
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
        estado = nlohmann::json{{"juego", juego::volcarEstado()}, {"perfil", PerfilJugador::volcarEstado()}}
                     .dump();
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
    ASSERT_TRUE(juego::director()->carroScript->isInvoking("MuertePorCaida"));
    juego::director()->carroScript->cancelInvoke("MuertePorCaida");
    const int minutos = 30;
    int piezasMaximas = 0;
    for (int minuto = 0; minuto < minutos; ++minuto) {
        for (int segundo = 0; segundo < 60; ++segundo) {
            juego::vida = juego::vidaBase = 1000;
            sesionCarrera::correr(0, 25);
            ASSERT_FALSE(juego::finJuego) << "minute " << minuto;
            ASSERT_GT(juego::director()->jugador->transform().position().y, -2.0f)
                << "the car left the road at minute " << minuto << ", " << juego::recorrido << " m";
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
    EXPECT_GT(juego::recorrido, 15000);
    EXPECT_LE(piezasMaximas, 8) << "road pieces pile up; most common now: " << masComunes();
}

} // namespace
