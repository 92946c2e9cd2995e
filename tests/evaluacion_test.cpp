// What the end of a race pays and writes: points, credits by ending and mode, the profile
// level, the level record with its objectives and trophies, the mileage reward and the
// delivery payment. The director here has no screen; its messages go nowhere.
#include "race/juego.h"

#include "garage/NavegarCarros.h"
#include "levels/Nivel.h"
#include "platform/core/Engine.h"
#include "platform/core/Numeric.h"
#include "profile/trasporte.h"
#include "race/carro.h"
#include "support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

enum class Final { Choque, Meta };

// The race, level and profile state is static, so it outlives each test. The FreshGame member is
// built before the constructor body runs and destroyed after the destructor body, so the resets
// here happen inside its lifetime.
class Evaluacion : public ::testing::Test {
protected:
    FreshGame fresco;

    Evaluacion() {
        Engine::reset();
        NavegarCarros::restablecer();
        trasporte::restablecer();
        carro::restablecer();
        PerfilJugador::crearPerfil();
        costo::Inicializar();
        variablesGolbales::iniciar();
        NavegarCarros::construirLista();
        // No level of the catalogue: only what a test sets is in force.
        for (int* o : {&Nivel::objetivoMinMonedas, &Nivel::objetivoMinToques, &Nivel::objetivoMaxToques,
                       &Nivel::objetivoMinPoderes, &Nivel::objetivoMaxPoderes})
            *o = -1;
        // An objective set to -1 is ignored, but a trophy maximum of -1 can never be met. The
        // maxima therefore get 99, a limit the small counts used here stay under.
        Nivel::logroMaxToques = Nivel::logroMaxPoderes = 99;
    }
    ~Evaluacion() override {
        NavegarCarros::restablecer();
        trasporte::restablecer();
        carro::restablecer();
    }

    // The counters of the worked example: 975 points.
    static void contadoresDeEjemplo() {
        // The points and payment tests share these counters, so changing one value shifts the
        // expected 975 and the credits derived from it.
        juego::tiempo = 20.5f;
        juego::recorrido = 300.7f;
        juego::toquesPartida = 1;
        juego::poderesPartida = 2;
        juego::creditosPartida = 3;
    }

    // Ends the race the way the tick finds it.
    static void terminar(Final f) {
        // The ending is chosen by state alone: no life left is a crash, while a finish needs life
        // left and a distance driven strictly greater than the goal. A test that set a suitable
        // goal keeps it. Otherwise the goal moves just behind the car: with 300.7 driven and a
        // goal of 800, it becomes 299.
        PerfilJugador::juegoActivo = true;
        if (f == Final::Choque) {
            juego::vida = 0;
        } else {
            juego::vida = 10;
            if (!(static_cast<float>(Nivel::distanciaEstatica) < juego::recorrido))
                Nivel::distanciaEstatica = truncToInt(juego::recorrido) - 1;
        }
        // A temporary director is enough because the results land in static members and in the
        // profile, which the tests read afterwards.
        juego director;
        director.verificaFinDejuego();
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(juego::finJuego);
    }
    // Returns a reference into the profile, so tests use it both to prepare a level record and to
    // read what the ending wrote.
    static Nivel& nivel(int id) { return PerfilJugador::MiNivel[id]; }
};

TEST_F(Evaluacion, PointsFollowTheCounters) {
    contadoresDeEjemplo();
    EXPECT_EQ(juego::calcularPuntos(), 975);
    // 3e9 is beyond INT_MAX, and converting such a float straight to int is undefined in C++, so
    // the limit has to be applied before the conversion.
    juego::recorrido = 3e9f; // a runaway distance saturates instead of wrapping
    EXPECT_EQ(juego::calcularPuntos(), INT_MAX);
}

// The credits are the amount gained by the ending, not the final balance.
struct CasoPago {
    Final final;
    int modo;
    int creditos;
    int puntosMaximoAntes, puntosMaximoDespues;
};

class EvaluacionPago : public Evaluacion, public ::testing::WithParamInterface<CasoPago> {};

TEST_P(EvaluacionPago, CreditsByEndingAndMode) {
    const CasoPago c = GetParam();
    variablesGolbales::modoJuego = c.modo;
    Nivel::nivelID = 10; // a level whose first reward gives nothing
    Nivel::distanciaEstatica = 800;
    nivel(10).puntosMaximo = c.puntosMaximoAntes;
    contadoresDeEjemplo();
    // Read after the setup and before the ending, so the difference is exactly what the ending
    // paid.
    const int antes = PerfilJugador::credito;

    terminar(c.final);

    EXPECT_EQ(juego::puntosPartida, 975);
    EXPECT_EQ(PerfilJugador::credito - antes, c.creditos);
    EXPECT_EQ(nivel(10).puntosMaximo, c.puntosMaximoDespues);
    // Saved with the credits already in: closing the game now loses nothing.
    EXPECT_EQ(Prefs::getInt("credito"), PerfilJugador::credito);
    // The stored text is compared with a fresh serialisation of the record, so a field changed
    // after the save would show up here.
    EXPECT_EQ(Prefs::getString("nivel10"), PerfilJugador::ToStringNivel(10));
}

// The pay is a share of the 975 points with the fraction dropped: 975 * 0.092 = 89.7 gives 89. A
// crash pays 89, 133 or 243 depending on the mode, while a finish pays only in story, mode 1. The
// best score moves only in the mode 2 crash, from 500 to 975; in mode 3 the stored 2000 is higher
// and stays.
INSTANTIATE_TEST_SUITE_P(
    EvaluacionFinales, EvaluacionPago,
    ::testing::Values(CasoPago{Final::Choque, 0, 89, 500, 500}, CasoPago{Final::Choque, 1, 133, 500, 500},
                      CasoPago{Final::Choque, 2, 243, 500, 975}, CasoPago{Final::Choque, 3, 243, 2000, 2000},
                      CasoPago{Final::Meta, 1, 89, 500, 500}, CasoPago{Final::Meta, 0, 0, 500, 500},
                      CasoPago{Final::Meta, 2, 0, 500, 500}));

TEST_F(Evaluacion, CreditsStopAtTheLargestInt) {
    variablesGolbales::modoJuego = 2;
    // Only ten credits fit below the limit, while the same crash pays 243 in the table above. A
    // plain int addition would overflow.
    PerfilJugador::credito = INT_MAX - 10;
    contadoresDeEjemplo();
    terminar(Final::Choque);
    EXPECT_EQ(PerfilJugador::credito, INT_MAX);
}

TEST_F(Evaluacion, EndingIsEvaluatedOnce) {
    variablesGolbales::modoJuego = 2;
    contadoresDeEjemplo();
    terminar(Final::Choque);
    const int credito = PerfilJugador::credito;
    // This is a new director object, so what prevents a second payment must be held in static
    // state, not in the instance.
    juego().verificaFinDejuego();
    EXPECT_EQ(PerfilJugador::credito, credito);
}

TEST_F(Evaluacion, StoryCrashWritesTheWreckAndTheDistance) {
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 3;
    Nivel::distanciaEstatica = 1400;
    juego::recorrido = 612.9f;
    PerfilJugador::MiCarro[3].kilometraje = 2;
    terminar(Final::Choque);
    EXPECT_EQ(PerfilJugador::MiCarro[3].resitenciaActual, 0);
    // Mileage is kept in kilometres with its fraction, 2 + 612.9 / 1000, while the level's best
    // distance below is cut to whole metres.
    EXPECT_FLOAT_EQ(PerfilJugador::MiCarro[3].kilometraje, 2.6129f);
    EXPECT_EQ(nivel(3).mejorDistanciaTotal, 612);
    EXPECT_EQ(nivel(3).completoObjetivo1, 0);
    // The wreck must reach the saved record too, not just the one in memory.
    EXPECT_EQ(Prefs::getString("carro3"), PerfilJugador::ToStringCarro(3));
}

TEST_F(Evaluacion, FinishWritesTheLevelButNoMileage) {
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 3;
    Nivel::distanciaEstatica = 1400;
    juego::recorrido = 1400.5f;
    juego::vida = 10;
    // A mileage of 100 is enough to reveal car 33 after a crash. A finish adds no distance and
    // does not check for that reward, so the car must stay hidden.
    PerfilJugador::MiCarro[3].kilometraje = 100;
    terminar(Final::Meta);
    EXPECT_EQ(PerfilJugador::MiCarro[3].resitenciaActual, 10);
    EXPECT_EQ(PerfilJugador::MiCarro[3].kilometraje, 100);
    EXPECT_FALSE(PerfilJugador::MiCarro[33].visible);
    EXPECT_EQ(nivel(3).mejorDistanciaTotal, 1400);
    EXPECT_EQ(nivel(3).completoObjetivo1, 1);
    EXPECT_EQ(nivel(3).desbloqueadaRecompensa1, 1);
    EXPECT_EQ(PerfilJugador::nivelPerfil, 3);
    // Finishing does not store the distance ratio, which would be about 1; the share is left at
    // 0.01.
    EXPECT_FLOAT_EQ(PerfilJugador::porcentajeNivel, 0.01f);
}

struct CasoPorcentaje {
    int nivelId, nivelPerfil;
    float recorrido;
    int nivelPerfilDespues;
    float porcentajeDespues;
};

class EvaluacionPorcentaje : public Evaluacion, public ::testing::WithParamInterface<CasoPorcentaje> {};

// The share is the distance driven over the goal of 800. It competes with a stored 0.7, so each
// case shows whether the new value replaces it.
TEST_P(EvaluacionPorcentaje, CrashKeepsTheBestShareOfTheLevel) {
    const CasoPorcentaje c = GetParam();
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = c.nivelId;
    Nivel::distanciaEstatica = 800;
    PerfilJugador::nivelPerfil = c.nivelPerfil;
    PerfilJugador::porcentajeNivel = 0.7f;
    juego::recorrido = c.recorrido;
    terminar(Final::Choque);
    EXPECT_EQ(PerfilJugador::nivelPerfil, c.nivelPerfilDespues);
    EXPECT_FLOAT_EQ(PerfilJugador::porcentajeNivel, c.porcentajeDespues);
}

// 450 / 800 = 0.5625 is below 0.7 and is dropped, while 600 / 800 = 0.75 replaces it. Crashing in
// a level above the profile's moves the profile there. Level 80 still counts that way, but 81 does
// not, although 700 / 800 = 0.875 would beat the stored share in both.
INSTANTIATE_TEST_SUITE_P(EvaluacionNiveles, EvaluacionPorcentaje,
                         ::testing::Values(CasoPorcentaje{0, 0, 450, 0, 0.7f},
                                           CasoPorcentaje{0, 0, 600, 0, 0.75f},
                                           CasoPorcentaje{4, 2, 600, 4, 0.75f},
                                           CasoPorcentaje{1, 2, 700, 2, 0.7f},  // an older level
                                           CasoPorcentaje{81, 2, 700, 2, 0.7f}, // an arcade zone
                                           CasoPorcentaje{80, 2, 700, 80, 0.875f}));

// The limit and the counter are pointers to static members, which lets a single test body cover
// every kind of objective. The value and the count are written through them just before the race
// ends.
struct CasoObjetivo {
    const char* que;
    int* limite;
    int valor;
    int* contador;
    int cuenta;
    bool cumple;
};

class EvaluacionObjetivo : public Evaluacion, public ::testing::WithParamInterface<CasoObjetivo> {};

TEST_P(EvaluacionObjetivo, SecondObjectiveOpensTheNextLevel) {
    const CasoObjetivo c = GetParam();
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 5;
    Nivel::distanciaEstatica = 800;
    // One metre past the goal, so the helper leaves the distance alone. The fixture has switched
    // the other objectives off, so the outcome depends on the one limit set below.
    juego::recorrido = 801;
    *c.limite = c.valor;
    *c.contador = c.cuenta;
    terminar(Final::Meta);
    EXPECT_EQ(juego::ObjetivoCompletado, c.cumple);
    // The next level starts locked, so a missed objective must leave it locked.
    EXPECT_EQ(nivel(6).bloqueado, !c.cumple);
    EXPECT_EQ(nivel(5).completoObjetivo2, c.cumple ? 1 : 0);
    EXPECT_EQ(nivel(5).desbloqueadaRecompensa2, c.cumple ? 1 : 0);
}

// Minimums are inclusive and maximums are strict: 3 touches satisfy a minimum of 3, but 2 touches
// already break a maximum of 2. The first member also names the test, so it must be unique and
// contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EvaluacionLimites, EvaluacionObjetivo,
    ::testing::Values(
        CasoObjetivo{"maxToquesPass", &Nivel::objetivoMaxToques, 2, &juego::toquesPartida, 1, true},
        CasoObjetivo{"maxToquesFail", &Nivel::objetivoMaxToques, 2, &juego::toquesPartida, 2, false},
        CasoObjetivo{"minToquesFail", &Nivel::objetivoMinToques, 3, &juego::toquesPartida, 2, false},
        CasoObjetivo{"minToquesPass", &Nivel::objetivoMinToques, 3, &juego::toquesPartida, 3, true},
        CasoObjetivo{"minMonedasFail", &Nivel::objetivoMinMonedas, 5, &juego::creditosPartida, 4, false},
        CasoObjetivo{"minMonedasPass", &Nivel::objetivoMinMonedas, 5, &juego::creditosPartida, 5, true},
        CasoObjetivo{"minPoderesFail", &Nivel::objetivoMinPoderes, 2, &juego::poderesPartida, 1, false},
        CasoObjetivo{"maxPoderesFail", &Nivel::objetivoMaxPoderes, 1, &juego::poderesPartida, 1, false},
        CasoObjetivo{"maxPoderesPass", &Nivel::objetivoMaxPoderes, 1, &juego::poderesPartida, 0, true}),
    [](const auto& info) { return std::string(info.param.que); });

TEST_F(Evaluacion, MissedObjectiveLeavesAnOpenLevelOpen) {
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 5;
    Nivel::distanciaEstatica = 800;
    juego::recorrido = 801;
    Nivel::objetivoMinMonedas = 5;
    // Opened beforehand to show that an ending can unlock the next level but never locks it again.
    nivel(6).bloqueado = false;
    terminar(Final::Meta);
    EXPECT_FALSE(juego::ObjetivoCompletado);
    EXPECT_FALSE(nivel(6).bloqueado);
}

TEST_F(Evaluacion, TrophiesCountFromTheRunAfterTheSecondObjective) {
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 5;
    Nivel::logroMinMonedas = -1; // no exception for -1: always met
    Nivel::logroMaxToques = -1;  // never met
    Nivel::logroMinToques = 2;
    Nivel::logroMinPoderes = 1;
    Nivel::logroMaxPoderes = 1;
    // The reset clears the finished state, without which the second race would not be evaluated,
    // as an ending counts once. It comes before the counters are set so that it cannot wipe them.
    // The level limits and the profile carry over between the two races.
    auto carrera = [] {
        juego::restablecer();
        Nivel::distanciaEstatica = 800;
        juego::recorrido = 801;
        juego::toquesPartida = 3;
        juego::poderesPartida = 1;
        juego::creditosPartida = 4;
        terminar(Final::Meta);
    };

    // The first race meets the second objective and earns its reward, yet no trophy is marked and
    // the best touch count stays at 99, even though the run had 3.
    carrera();
    EXPECT_EQ(nivel(5).desbloqueadaRecompensa2, 1);
    EXPECT_EQ(nivel(5).logroMinMonedasCompleto + nivel(5).logroMinToquesCompleto +
                  nivel(5).logroMinPoderesCompleto + nivel(5).logroMaxPoderesCompleto,
              0);
    EXPECT_EQ(nivel(5).mejorLogroMaxToques, 99);

    carrera();
    const Nivel& n = nivel(5);
    EXPECT_EQ(n.logroMinMonedasCompleto, 1);
    EXPECT_EQ(n.logroMinToquesCompleto, 1);
    // Three touches miss the maximum of -1, but the best count is still recorded below: the bests
    // do not depend on winning the trophy.
    EXPECT_EQ(n.logroMaxToquesCompleto, 0);
    EXPECT_EQ(n.logroMinPoderesCompleto, 1);
    // One power meets a trophy maximum of 1, so this limit is inclusive, unlike the strict maximum
    // of the second objective.
    EXPECT_EQ(n.logroMaxPoderesCompleto, 1);
    EXPECT_EQ(n.mejorLogroMaxToques, 3);
    EXPECT_EQ(n.mejorLogroMinToques, 3);
    EXPECT_EQ(n.mejorLogroMaxPoderes, 1);
    EXPECT_EQ(n.mejorLogroMinPoderes, 1);
    EXPECT_EQ(n.mejorLogroMinMonedas, 4);
}

struct CasoVariante {
    int idCarro;
    float kilometrajeAntes;
    float recorrido;
    int variante; // the record that must become visible, or -1
};

class EvaluacionVariante : public Evaluacion, public ::testing::WithParamInterface<CasoVariante> {};

TEST_P(EvaluacionVariante, MileageUnlocksOnlyVariantsThatExist) {
    const CasoVariante c = GetParam();
    // A list of one car with the index at 0 makes it the car being driven, whichever cars the
    // fixture had listed.
    NavegarCarros::listaIdCArros = {c.idCarro};
    NavegarCarros::actual = 0;
    PerfilJugador::MiCarro[c.idCarro].kilometraje = c.kilometrajeAntes;
    juego::recorrido = c.recorrido;
    // Some cars may be visible already, so the whole profile is recorded first. The loop after the
    // race then proves that the expected car appeared and that no other changed. A variant of -1
    // matches no index.
    std::vector<bool> antes;
    for (const carro& r : PerfilJugador::MiCarro) antes.push_back(r.visible);

    // It has to be a crash, because a finish adds no mileage.
    terminar(Final::Choque);

    for (size_t id = 0; id < antes.size(); ++id)
        EXPECT_EQ(PerfilJugador::MiCarro[id].visible, antes[id] || static_cast<int>(id) == c.variante)
            << "car " << id;
}

// The reward comes at 100 km inclusive and reveals the id plus 30: 99.8 + 0.3 reaches it and shows
// car 33, 99.8 + 0.1 does not, and exactly 100 is enough for car 25. Car 33 is itself a variant,
// and cars 12, 16 and 20 have none, so nothing may appear for them.
INSTANTIATE_TEST_SUITE_P(EvaluacionCarros, EvaluacionVariante,
                         ::testing::Values(CasoVariante{3, 99.8f, 300, 33}, CasoVariante{3, 99.8f, 100, -1},
                                           CasoVariante{25, 100, 0, 55}, CasoVariante{33, 150, 0, -1},
                                           CasoVariante{12, 100, 0, -1}, CasoVariante{16, 100, 0, -1},
                                           CasoVariante{20, 100, 0, -1}));

// Cargo life at the start, cargo life left, and the full pay, followed by the whole credits
// expected.
struct CasoEntrega {
    float vida, vidaActual, pagoTeorico;
    int pago;
};

class EvaluacionEntrega : public Evaluacion, public ::testing::WithParamInterface<CasoEntrega> {};

TEST_P(EvaluacionEntrega, DeliveryPaysForTheCargoLeft) {
    const CasoEntrega c = GetParam();
    variablesGolbales::modoJuego = 1;
    Nivel::nivelID = 20;
    Nivel::distanciaEstatica = 2400;
    juego::recorrido = 2401;
    trasporte::vidaTrasporte = c.vida;
    trasporte::vidaActualTrasporte = c.vidaActual;
    trasporte::pagoTeorico = c.pagoTeorico;
    EXPECT_EQ(juego::pagoEntrega(), c.pago);

    const int antes = PerfilJugador::credito;
    terminar(Final::Meta);
    // The points share and the delivery pay are each cut to whole credits before they are added,
    // so the expected sum must not be truncated only once at the end.
    EXPECT_EQ(PerfilJugador::credito - antes,
              truncToInt(static_cast<double>(juego::puntosPartida) * 0.092) + c.pago);
}

// The pay is scaled by the cargo left and cut to an int: 1392 * 40 / 80 = 696, and 396 * 17 / 50 =
// 134.64 gives 134. Cargo below zero pays nothing instead of charging the player, and a starting
// life of zero must give 0 and not the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(EvaluacionCargas, EvaluacionEntrega,
                         ::testing::Values(CasoEntrega{80, 80, 1392, 1392}, CasoEntrega{80, 40, 1392, 696},
                                           CasoEntrega{50, 17, 396, 134},
                                           // a fall: five million off the cargo
                                           CasoEntrega{80, 80 - 5000000, 1392, 0},
                                           // no contract was prepared
                                           CasoEntrega{0, 0, 0, 0}));

TEST_F(Evaluacion, DeliveryIsPaidOnlyInStory) {
    variablesGolbales::modoJuego = 2;
    Nivel::nivelID = 20;
    Nivel::distanciaEstatica = 2400;
    juego::recorrido = 2401;
    // The cargo is intact and would earn the full 1392 in story. An arcade finish pays nothing for
    // points either, so the balance must not move at all.
    trasporte::vidaTrasporte = trasporte::vidaActualTrasporte = 80;
    trasporte::pagoTeorico = 1392;
    const int antes = PerfilJugador::credito;
    terminar(Final::Meta);
    EXPECT_EQ(PerfilJugador::credito, antes);
}

} // namespace
